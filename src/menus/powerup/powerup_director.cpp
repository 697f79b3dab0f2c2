/*
 * Shows what the next level of each power-up gives and costs, and sells it for souls. NextLevelOf
 * works the offer out afresh from the play record and the tuning rows, for the icons and for the
 * sale alike, so the price charged follows the same rule as the price shown. The record is loaded
 * before anything reads it, and after a sale all icons are drawn again, because the souls spent
 * may put others out of reach.
 */
#include "menus/powerup/powerup_director.h"

#include "core/data/data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "menus/menu_openers.h"
#include "rules/run/play_record.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/localize_data.h"
#include "rules/units/arithmetic.h"

namespace cinder {
namespace {

constexpr float EFFECT_SCALE = 20;
constexpr float UNAFFORDABLE_ALPHA = 0.55f;

// Of its caption, and the stem of its tuning rows.
std::string KeyOf(int no) {
    return "PowerUp" + std::to_string(no);
}

// What the next level of a power-up would give and cost.
struct Offer {
    int value;
    int price;
    bool isAtMax;
};

// Value and price both grow in step with the level. With a tuning of 10, a cost of 50 and a
// maximum of 3, a power-up at level 2 offers a value of 30 for 150 souls; at level 3 it is at its
// maximum.
Offer NextLevelOf(int no) {
    const auto tuning = [no](const char* suffix) {
        return GameData::Instance().GetGameParamsValue(KeyOf(no) + suffix);
    };
    const int level = GameManager::PlayRecord().GetPowerup(no);
    return {Times(tuning(""), level + 1), Times(tuning("_Cost"), level + 1), level >= tuning("_Max")};
}

}  // namespace

void PowerupDirector::Start() {
    DataManager::StartScene(this);
    DungeonButton->OnClickCallback = Bind(this, &PowerupDirector::TouchDungeon);
}

void PowerupDirector::StartDirector() {
    GameManager::Instance().LoadPlayRecord();
    SoundManager::Instance().PlayTitleBGM();
    for (int no = 0; no < std::ssize(Powerups); ++no) {
        Powerups[no]->GetComponent<ButtonController>()->OnClickCallback =
            Bind(this, &PowerupDirector::TouchPowerup, no);
    }
    ShowPowerup();
    GameManager::Instance().ClearCurtain();
}

void PowerupDirector::ShowPowerup() {
    const int souls = GameManager::PlayRecord().Soul;
    SoulText->SetText(std::to_string(souls));
    for (int no = 0; no < std::ssize(Powerups); ++no) {
        const Offer offer = NextLevelOf(no);
        IconController& icon = *Powerups[no];
        icon.GetComponent<Button>()->Interactable = !offer.isAtMax;
        // Dimmed only when the souls fall short. Such an icon can still be touched, and
        // TouchPowerup answers with the error sound; one at its maximum is disabled but stays
        // bright.
        icon.GetObject().alpha = offer.isAtMax || offer.price <= souls ? 1 : UNAFFORDABLE_ALPHA;
        icon.SetCaption(LocalizeData::GetLocalize(KeyOf(no), {offer.isAtMax ? "MAX" : std::to_string(offer.value)}));
        icon.SetInfo(std::to_string(offer.price));
    }
}

void PowerupDirector::TouchPowerup(int no) {
    PlayRecord& play = GameManager::PlayRecord();
    // Read before the level goes up, since afterwards NextLevelOf gives the price of the level
    // after this one. A price equal to the souls held is accepted and leaves none.
    const int price = NextLevelOf(no).price;
    if (play.Soul < price) return SoundManager::Instance().PlayErrorSE();

    SoundManager::Instance().PlaySE(SECode::Levelup);
    Object& effect = Instantiate(Effect, &Powerups[no]->BackImage()->GetObject());
    effect.position = Vec3(0);
    effect.scale = Vec3(EFFECT_SCALE);
    play.Soul = Minus(play.Soul, price);
    play.IncreasePowerup(no);
    ShowPowerup();
}

void PowerupDirector::TouchDungeon() {
    SoundManager::Instance().PlayTouchSE();
    GameManager::Instance().LoadSceneFadeOut(SceneName::Dungeon);
}

void PowerupDirector::TouchConfig() {
    OpenSettings();
}

}  // namespace cinder

#include "battle/battle_director.h"
#include "battle/hand/hand_cards_controller.h"
#include "engine/base/screen.h"
#include "rules/floors/weight.h"
#include "rules/run/play_record.h"
#include "rules/units/enemy_data.h"
#include "support/game/arrange.h"
#include "tourist.h"
#include "views/cards/card_controller.h"

namespace cinder {
namespace {

void Meet(Tourist& game, const EnemyGroup& monsters, bool isLastBattle = false) {
    GameManager::HeroRecord().SetLP(GameManager::HeroRecord().GetMaxLP());
    EnterBattle(game, monsters, isLastBattle);
    game.WaitUntilTappable("EndTurnButton");
    game.Wait(1);
}

// Lifts an attack out of the hand, passing turns until one is dealt.
void HoldAttack(Tourist& game) {
    for (;; game.Wait(1)) {
        for (const Handle<CardController>& card : HandCardsController::Instance().Cards()) {
            if (!card->SkillRecord()->SkillParams().IsAttackSkill()) continue;
            game.PointerDown(game.PointOn(card->GetObject()));
            return game.Wait(0.3f);
        }
        game.Press("EndTurnButton");
        game.WaitUntilTappable("EndTurnButton");
    }
}

void AimAtTheMiddle(Tourist& game) {
    game.PointerMove({Screen::Size().x / 2, 1100});
}

}  // namespace

void TourBattle(Tourist& game) {
    game.StartRun(6);
    Meet(game, {"SporeCap", "GreyWolf", "DreamMoth"});
    game.Snap("three");
    HoldAttack(game);
    game.Snap("held");
    AimAtTheMiddle(game);
    game.Snap("aimed");
    game.PointerUp();
    game.Snap("played", 0.3f);
    game.Wait(2);
    game.Press("DeckButton");
    game.Snap("deck");
    game.Press("DeckWindow/CloseButton");
    game.Press("EndTurnButton");
    game.Snap("monsters-turn", 1.7f);

    Meet(game, {"DreamMoth", "RimeOwl", "SporeCap", "WebSpider"});
    game.Snap("four");

    Meet(game, {"CaveRat"});
    GameManager::BattleRecord()->EnemyList().at(0)->SetLP(1);
    HoldAttack(game);
    AimAtTheMiddle(game);
    game.PointerUp();
    game.Snap("won", 3);
    game.WaitUntilShown("RewardWindow");
    game.Snap("spoils");
}

void TourMonsters(Tourist& game) {
    game.StartRun(9);
    for (const EnemyParams* monster : EnemyData::Instance().EnemyList()) {
        Meet(game, {monster->UnitCode()});
        game.Snap(monster->UnitCode(), 0);
    }
    Meet(game, {"BoneSoldier", "HollowKing", "BoneSoldier"}, true);
    game.Snap("retinue", 0);
    for (const EnemyParams* boss : EnemyData::Instance().BossList()) {
        Meet(game, {boss->UnitCode()}, true);
        game.Snap(boss->UnitCode(), 0);
    }
}

// Rows of three or four are filled to a floor's weight: small monsters come four abreast, a medium one may stand
// beside another or among three small ones, and a large one only between two small ones. A bat, whose wings reach
// furthest, stands in for the small neighbours.
void TourGroups(Tourist& game) {
    constexpr char WIDE[] = "DuskBat";
    game.StartRun(9);
    for (const EnemyParams* monster : EnemyData::Instance().EnemyList()) {
        const std::string& id = monster->UnitCode();
        const auto snap = [&](const EnemyGroup& row, std::string_view name) {
            Meet(game, row);
            game.Snap(fmt::format("{}-{}", id, name), 0);
        };
        switch (monster->BodySizeCode()) {
            case Weight::S:
                snap({id, id, id}, "three");
                snap({id, id, id, id}, "four");
                break;
            case Weight::M:
                snap({id, id, WIDE}, "three");
                snap({WIDE, id, WIDE, WIDE}, "four");
                break;
            case Weight::L: snap({WIDE, id, WIDE}, "three"); break;
            default: break;
        }
    }
}

}  // namespace cinder

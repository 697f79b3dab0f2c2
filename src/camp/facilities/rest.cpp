/*
 * Applies rest, warmth, drink and herbs directly to the current hero's record, then refreshes the
 * displays.
 */
#include "camp/facilities/rest.h"

#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/sheets/game_data.h"
#include "rules/units/hero_record.h"

namespace cinder {
namespace {

void Fill(SurvivalStatus need) {
    HeroRecord& hero = CurrentGame::Hero();
    // Adds just the gap to a full meter: one that is 30 short gets 30.
    hero.RecoverySurvive(need, UnitRecord::FULL_METER - hero.GetSurvival(need), true);
    CurrentGame::UpdateInfo();
}

}  // namespace

void WarmHero() {
    Fill(SurvivalStatus::Temperature);
}

void RestHero() {
    HeroRecord& hero = CurrentGame::Hero();
    // Integer division rounds down: a maximum of 75 restores 37.
    hero.RecoveryLP(hero.GetMaxLP() / 2);
    Fill(SurvivalStatus::Fatigue);
}

void QuenchThirst() {
    HeroRecord& hero = CurrentGame::Hero();
    // At least a whole meter, so that the drink sounds at any thirst, and enough for a meter that is below zero.
    const float deficit = std::max(0.0f, -hero.GetSurvival(SurvivalStatus::Thirst));
    // A meter at -20 has a deficit of 20, so it gets FULL_METER + 20 and ends exactly full.
    hero.RecoverySurvive(SurvivalStatus::Thirst, UnitRecord::FULL_METER + deficit, true);
    CurrentGame::UpdateInfo();
}

void ConsumeHerb() {
    CurrentGame::Team().SetIsHerb(false);
    CurrentGame::Team().SetMoveNum(0);

    HeroRecord& hero = CurrentGame::Hero();
    const auto strength = static_cast<float>(GameData::Instance().GetGameParamsValue("HerbRecovery"));
    // Strength is a percentage here, and the cast drops the fraction: 25 with a maximum of 90
    // gives 22.5, so 22 life. Below, the same figure is added to each need as plain points.
    hero.RecoveryLP(static_cast<int>(strength / 100 * static_cast<float>(hero.GetMaxLP())));
    for (SurvivalStatus need : MembersOf<SurvivalStatus>()) hero.RecoverySurvive(need, strength, false);
    hero.ConditionRecord().DecreaseConditionCategory(ConditionCategory::Bad);
    CurrentGame::UpdateInfo();
}

ItemList BedParts() {
    return StackUnits(GameData::Instance().GetGameParamsKeyAll("BedItem"));
}

}  // namespace cinder

/*
 * Charges walking and fighting to the hero's needs and keeps the run's tallies. ProgressDungeon is
 * the path of one step: drain the needs, show the spent ones, roll for death, step the conditions,
 * then set the ailments from the meters that result. Hero and floor are looked up through
 * CurrentGame, so both must exist before a step or a turn, while the display and the host may be
 * missing.
 */
#include "rules/run/team_record.h"

#include "engine/base/random.h"
#include "rules/floors/dungeon_data.h"
#include "rules/floors/map_record.h"
#include "rules/run/current_game.h"
#include "rules/run/powerup_record.h"
#include "rules/sheets/game_data.h"
#include "rules/units/arithmetic.h"
#include "rules/units/hero_record.h"

namespace cinder {
namespace {

struct Need {
    SurvivalStatus status;
    std::string_view ailment;
};

// RiskDeath tries the needs in this order, after wounds. As the host keeps the first cause, the
// order decides which one counts.
constexpr Need NEEDS[] = {{SurvivalStatus::Hunger, "Hunger"},
                          {SurvivalStatus::Thirst, "Thirst"},
                          {SurvivalStatus::Fatigue, "Fatigue"},
                          {SurvivalStatus::Temperature, "Chill"}};

constexpr float AILING_BELOW = 50;
constexpr float SUFFERING_BELOW = 20;
constexpr float COLD_KEPT_OFF_BY_WARMTH = 0.1f;
constexpr int DIED_OF_WOUNDS = -1;

int Tuning(std::string_view id) {
    return GameData::Instance().GetGameParamsValue(id);
}

// The player's upgrade for that need takes its share off the amount.
void Drain(HeroRecord& hero, SurvivalStatus need, float amount) {
    // The same number picks the upgrade and forms the tuning key: a need of value 0 gives 11 and
    // "Powerup11".
    const int upgrade = PowerupNo::FIRST_NEED + ToInt(need);
    const int percentSaved = Times(CurrentGame::Powerup(upgrade), Tuning(fmt::format("Powerup{}", upgrade)));
    // At level 4 with a tuning value of 5, 20 percent is saved, so an amount of 10 drains 8.
    hero.RecoverySurvive(need, -(amount + amount * (static_cast<float>(percentSaved) * -0.01f)), true);
}

void Tire(HeroRecord& hero, const DungeonParams& floor, std::string_view weightPercentID) {
    const float burden = hero.GetWeight() * (static_cast<float>(Tuning(weightPercentID)) * 0.01f);
    Drain(hero, SurvivalStatus::Fatigue, floor.Fatigue() + burden);
}

bool HealsWhileWalking(HeroRecord& hero) {
    return hero.GetLP() < hero.GetMaxLP() && hero.GetSurvival(SurvivalStatus::Hunger) > 0 &&
           !hero.GetIsCondition("FoodPoison") && !hero.GetIsCondition("Infection");
}

void DrainForStep(HeroRecord& hero, const DungeonParams& floor) {
    float hunger = floor.Hunger();
    // Asked before hunger is drained, so the step that empties the meter can still heal, at the
    // price of the multiplied hunger.
    if (HealsWhileWalking(hero)) {
        hero.RecoveryLP(Tuning("WalkRecovery"));
        hunger *= static_cast<float>(Tuning("HungerRecovery"));
    }
    Drain(hero, SurvivalStatus::Hunger, hunger);
    Drain(hero, SurvivalStatus::Thirst, floor.Thirst());
    Tire(hero, floor, "FatigueWalk");
    if (!hero.GetIsCondition("Torch")) {
        // Warmth of 20 takes 2 off a cold of 5. Above 50 the result would be negative and refill
        // the meter, which the max below prevents.
        const float cold = floor.Temperature() - COLD_KEPT_OFF_BY_WARMTH * static_cast<float>(hero.GetWarm());
        Drain(hero, SurvivalStatus::Temperature, std::max(0.0f, cold));
    }
}

void MarkSpentNeeds(const HeroRecord& hero) {
    const auto& display = CurrentGame::Links().teamDisplay;
    if (!display) return;
    for (const Need& need : NEEDS) display->SetSurvivalDieAnimation(need.status, hero.GetSurvival(need.status) <= 0);
}

void LoseRun(int dieCode) {
    if (const auto& host = CurrentGame::Links().host) host->LostSurvival(dieCode);
}

// A need below zero is the percent chance of dying of it. Every cause is tried; the host keeps the first.
void RiskDeath(const HeroRecord& hero) {
    if (hero.GetLP() <= 0) LoseRun(DIED_OF_WOUNDS);
    for (const Need& need : NEEDS) {
        const float meter = hero.GetSurvival(need.status);
        // A meter of -30 loses the run when the draw is below 30; a meter of exactly 0 carries no
        // risk.
        if (meter < 0 && -meter > static_cast<float>(Random::Range(0, 100))) LoseRun(ToInt(need.status));
    }
}

void KeepLargest(int& record, int value) {
    // The sign is dropped: -12 against a record of 7 stores 12.
    record = std::max({record, value, Minus(0, value)});
}

}  // namespace

TeamRecord::TeamRecord(int teamIndex) : _teamIndex(teamIndex), _rootMode(Random::Range(0, ROOT_MODES)) {}

void TeamRecord::ProgressDungeon() {
    HeroRecord& hero = CurrentGame::Hero();
    if (!_isHerb && _floor >= Tuning("HerbFloor")) _moveNum = Plus(_moveNum, 1);
    DrainForStep(hero, CurrentGame::Map().DungeonParams());
    MarkSpentNeeds(hero);
    // This returns even when the run is lost, so the rest of the step still takes place.
    RiskDeath(hero);
    hero.StepConditions(DicreaseCode::Dicrease_Move);
    hero.Move();
    UpdateSurvivalStatus();
}

void TeamRecord::StartTurn() {
    _sumTurn = Plus(_sumTurn, 1);
    Tire(CurrentGame::Hero(), CurrentGame::Map().DungeonParams(), "FatigueWeight");
}

void TeamRecord::UpdateSurvivalStatus() {
    HeroRecord& hero = CurrentGame::Hero();
    for (const auto& [status, ailment] : NEEDS) {
        const float meter = hero.GetSurvival(status);
        if (meter >= AILING_BELOW) {
            hero.ConditionRecord().RemoveCondition(ailment);
            continue;
        }
        // Tested before SetCondition, so the sound marks the onset and is not repeated while the
        // ailment lasts.
        if (!hero.GetIsCondition(ailment)) CurrentGame::PlaySE("Negative");
        // A meter of 49 gives stage 1, 19 gives 2 and -1 gives 3; exactly 20 is still stage 1, and
        // exactly 0 is stage 2.
        hero.ConditionRecord().SetCondition(ailment, meter < 0 ? 3 : meter < SUFFERING_BELOW ? 2 : 1);
    }
}

int TeamRecord::GetExpectSoul() const {
    const int base = Plus(_defeatCount, _floor);
    // With 3 defeats on floor 5 and a rate of 50, base is 8 and the result is 12.
    return Plus(base, Scale(base, static_cast<float>(Tuning("FloorSoulUpRate")) / 100));
}

void TeamRecord::MoveFloor() {
    // Must come before the resets below, since GetExpectSoul reads the defeat count and the number
    // of the floor being left.
    _soul = Plus(_soul, GetExpectSoul());
    _isDoubleSoul = 0;
    _defeatCount = 0;
    ++_floor;
}

void TeamRecord::StartBattle() {
    _sumBattle = Plus(_sumBattle, 1);
    CurrentGame::Hero().StartBattle();
}

void TeamRecord::WonBattle() {
    CurrentGame::Hero().WonBattle();
}

void TeamRecord::RcordDamageDealt(int damage) {
    KeepLargest(_maxDamage, damage);
}

void TeamRecord::RecordDamageTaken(int damage) {
    KeepLargest(_maxDamaged, damage);
}

void TeamRecord::RecordGuard(int guard) {
    KeepLargest(_maxGuard, guard);
}

bool TeamRecord::IsSound() const {
    // The saved floor and route must have a row in the dungeon table, and _rootMode must lie in
    // the range that the constructor draws from.
    return DungeonData::Instance().GetDungeonParams(_floor, _rootEventCode) && _rootMode >= 0 &&
           _rootMode < ROOT_MODES && HasNoGaps(_rewardRecords) &&
           std::ranges::all_of(_eventDirections, IsMember<DirectionCode>, &EventDirection::Direction);
}

}  // namespace cinder

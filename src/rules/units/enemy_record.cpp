/*
 * Runs a monster in battle: builds its stats and deck from its table entry and level, and handles
 * its life, revival, fall and loot. A fall goes through DeadUnit, which separates what happens
 * every time from what happens once. Healing from 0 sets the monster up for battle again before
 * its life rises. The controller is optional throughout, and the rules run the same without one.
 */
#include "rules/units/enemy_record.h"

#include "engine/base/log.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/sheets/game_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/arithmetic.h"
#include "rules/units/enemy_data.h"
#include "rules/units/hero_record.h"

namespace cinder {
namespace {

// 1 at level 1, and the tuning value's percentage more for each level above.
float Growth(std::string_view tuningID, int level) {
    // With a tuning value of 25, level 3 gives 25 * 2 = 50 percent, so a factor of 1.5.
    const int percent = Times(GameData::Instance().GetGameParamsValue(tuningID), Minus(level, 1));
    return static_cast<float>(percent) / 100 + 1;
}

// A downloaded sheet can name a skill that this version of the game lacks. The monster does without it.
std::vector<CardStatus> CardsOf(const EnemyParams& params) {
    std::vector<CardStatus> cards;
    // An ID that is listed twice gives two cards.
    for (const std::string& id : params.Skills()) {
        if (SkillData::Instance().GetSkillParams(id)) {
            cards.emplace_back(id, 0);
        } else {
            Log::Warning("Enemy '{}' names the unknown skill '{}'.", params.UnitCode(), id);
        }
    }
    return cards;
}

}  // namespace

EnemyRecord::EnemyRecord(std::string unitCode, int unitNumber, int enemyLevel, int positionNo)
    : UnitRecord(std::move(unitCode), unitNumber, cinder::UnitCategory::Enemy, enemyLevel), PositionNo(positionNo) {
    // Each stat is its growth factor rounded up to a whole number: 1 at level 1, and 2 for a
    // factor of 1.5.
    for (size_t i = 0; i < _specs.size(); ++i) _specs[i] = Ceiling(Growth(fmt::format("EnemySpecRate{}", i), Level()));
    Init();
    _deckRecord = cinder::DeckRecord({}, {}, CardsOf(EnemyParams()));
    _dealNum = EnemyParams().DealNum();
}

// The table is searched at the first call only. The constructor already calls this, so an unknown
// unit code throws there.
const EnemyParams& EnemyRecord::EnemyParams() const {
    if (!_enemyParams) _enemyParams = EnemyData::Instance().GetEnemyParams(UnitCode());
    if (!_enemyParams) throw DataError(fmt::format("there is no enemy '{}'", UnitCode()));
    return *_enemyParams;
}

void EnemyRecord::ActionUnit(int motionNumber) {
    if (_enemyController) _enemyController->Action(motionNumber);
}

int EnemyRecord::GetInitPoint(PointCode pointCode, bool) {
    switch (pointCode) {
        case PointCode::SkillPoint: return BASE_SKILLPOINT;
        case PointCode::ArrowPoint: return BASE_ARROWPOINT;
        case PointCode::FuelPoint: return BASE_MATERIALPOINT;
    }
    return 0;
}

void EnemyRecord::InitBattle() {
    _deckRecord.InitBattle();
    Refill(PointCode::SkillPoint);
    Refill(PointCode::ArrowPoint);
    LastAttackID.clear();
}

void EnemyRecord::SetEnemyTurn() {
    DecreseGuard();
    UnitRecord::SetEnemyTurn();
}

int EnemyRecord::GetMaxLP() {
    const int life = Plus(Plus(Query(ConditionCode::LifeUp), GetSpecOnEquipment(SpecCode::Vit)), EnemyParams().HP());
    // Below level 2 the factor is fixed at 1, since Growth would go under 1 at level 0 with a
    // positive tuning value. A life of 31 with a factor of 1.5 is 46.5, rounded up to 47.
    return Scale(life, Level() < 2 ? 1 : Growth("EnemyLevelupLp", Level()));
}

void EnemyRecord::SetLP(int lp) {
    // Must be worked out before UnitRecord::SetLP, while the unit still has its old life.
    const bool rises = !IsStanding() && lp > 0;
    UnitRecord::SetLP(lp);
    if (rises && _enemyController) _enemyController->Revive();
}

int EnemyRecord::RecoveryLP(int value) {
    // Healing a fallen monster brings it back, so its deck, points and turn are set up first. The
    // test needs the old life and so stands ahead of the base call.
    if (value > 0 && GetLP() == 0) {
        InitBattle();
        SetBattleTurn();
    }
    return UnitRecord::RecoveryLP(value);
}

void EnemyRecord::DeadUnit() {
    CurrentGame::Team().KillEnemy(*this);
    // A monster that was revived and falls again leaves no more loot and is not passed to
    // RecordKill1 again. KillEnemy and RecordKill2 run at every fall.
    if (!_isDefeated) {
        _isDefeated = true;
        ConditionRecord().ResetCondition();
        LeaveLoot();
        CurrentGame::Team().RecordKill1();
    }
    // Also at a second fall, since the model stood up in between.
    if (_enemyController) _enemyController->Dead();
    if (UnitStatusController) UnitStatusController->ShowStatus();
    CurrentGame::Team().RecordKill2();
}

// The hero's luck is used up, but the loot is always one draw.
void EnemyRecord::LeaveLoot() {
    CurrentGame::Hero().Query(ConditionCode::DropRate_Up);
    // The draw may be "None", and then no reward is added.
    for (const auto& item : EnemyParams().GetDropItems(1)) CurrentGame::Team().AddRewardItem(item);
}

// Null when the monster has no such rule, which an empty skill ID marks. Otherwise it points into
// the shared table entry.
const SpecialSkill* EnemyRecord::GetSpecialSkill() const {
    const SpecialSkill& rule = EnemyParams().SpecialSkill();
    return rule.Skill().empty() ? nullptr : &rule;
}

void EnemyRecord::ShowEffect(const Prefab& effectObject, int effectValue, Color effectColor, EffectType effectType) {
    if (_enemyController) _enemyController->BootEffect(effectObject, effectValue, effectColor, effectType);
}

bool EnemyRecord::IsSound() const {
    // Asks the table directly because EnemyParams() would throw on an unknown code, where this has
    // to return false. Valid places run from 0 to PLACES - 1.
    return UnitCategory() == cinder::UnitCategory::Enemy && EnemyData::Instance().GetEnemyParams(UnitCode()) &&
           PositionNo >= 0 && PositionNo < PLACES && UnitRecord::IsSound();
}

}  // namespace cinder

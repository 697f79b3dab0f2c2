/*
 * Builds each side as a fresh list of shared pointers, chosen by the asking unit's IsHero, so that
 * Standing can erase the fallen without touching the battle's own list.
 */
#include "rules/units/sides.h"

#include "rules/run/battle_record.h"
#include "rules/run/current_game.h"
#include "rules/units/enemy_record.h"
#include "rules/units/hero_record.h"

namespace cinder {
namespace {

UnitList Heroes() {
    // Needs a hero already owned by a shared_ptr; shared_from_this throws otherwise.
    return {CurrentGame::Hero().shared_from_this()};
}

UnitList Monsters() {
    const BattleRecord* battle = CurrentGame::Battle();
    return battle ? UnitList(battle->EnemyList().begin(), battle->EnemyList().end()) : UnitList();
}

}  // namespace

UnitList GetTeamRecords(const UnitRecord& unitRecord) {
    return unitRecord.IsHero() ? Heroes() : Monsters();
}

UnitList GetEnemyRecords(const UnitRecord& unitRecord) {
    return unitRecord.IsHero() ? Monsters() : Heroes();
}

UnitList Standing(UnitList units) {
    std::erase_if(units, [](const auto& unit) { return !unit->IsStanding(); });
    return units;
}

}  // namespace cinder

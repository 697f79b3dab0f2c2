#pragma once

#include "rules/units/enemy_record.h"
#include "rules/units/hero_record.h"
#include "support/rules/rules_test.h"

namespace cinder {

// YAML rows added to those that every fight has. The monsters' own kind is "Rat".
struct FightTables {
    std::string skills = {};
    std::string conditions = {};
    std::string enemies = {};
};

// A new hero (50 LP) against monsters (100 LP each), over tables that the test writes itself.
//
// Every condition code has a Neutral condition of its own name that never wears off. Its effect is named after it
// too, so `shown` tells which of a unit's conditions were asked for real, and in what order.
class FightTest : public RulesTest {
protected:
    using Lines = std::vector<std::string>;

    using Tables = FightTables;

    // Starts afresh, so a test may call it once for each case.
    void StartFight(const Tables& tables = {}, const Lines& monsters = {"Rat"});

    static HeroRecord& Hero();
    static EnemyRecord& Monster(int index = 0);

    // Conditions are written "AttackUp 3, DamagedHalf", where a missing power is 1. Held gives every power.
    static void Give(UnitRecord& unit, std::string_view conditions);
    static std::string Held(const UnitRecord& unit);

    // The next draws. Once they run out, a draw gives its lowest value.
    std::deque<int> draws;
    int drawCount = 0;
    // The effects shown on any unit, with their number when it is not 0, and what the monsters' models were told.
    Lines shown;

private:
    class Views;
    std::shared_ptr<Views> _views;
};

}  // namespace cinder

/*
 * Checks how one blow is worked out: the damage, the hit test, the order in which conditions are
 * asked, the reactions it sets off and the conditions it wears away. Blow writes the element as
 * YAML, a battle is begun around it, conditions are given to either side, and Use then runs the
 * skill. The outcome is read from LP, from the conditions still held, or from the list of effects
 * shown. Battles are begun afresh for each row, so that nothing carries over.
 */
#include <fmt/ranges.h>

#include "skill_engine_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class DamageStep : public SkillEngineTest {
protected:
    // The doubled braces come out as single ones, and the given fields land last in the mapping.
    // The odd default of 11 makes the rounding visible when a blow is halved.
    static std::string Blow(std::string_view fields, int power = 11) {
        return fmt::format("{{skillCode: Damage, baseValue: {}, target: Enemy, {}}}", power, fields);
    }
};

// Halving comes first, then resistance, then the increase, with fractions rounded up. Ice: 11
// halves to 6, less 4 is 2, plus 1 is 3; resisting before halving would give 5. Sleeping then adds
// half, again rounded up: 11 less 2 is 9, which becomes 14.
TEST_F(DamageStep, WeaknessesAndOpeningsApplyInOrder) {
    struct Case {
        const char* element;
        const char* held;
        int damage;
        // Guard and power come last because few rows set them. With GuardKiller against Sleeping,
        // 11 becomes 17, doubles to 34, and the 4 guard leaves 30. Sting loses nothing to the same
        // guard.
        int guard = 0;
        int power = 11;
    };
    for (const Case& row : std::vector<Case>{
             {"attribute: Physical", "FireDamageHalf, IceResist, PoisonDamageUp, RangedResist, Insects", 11},
             {"attribute: Fire", "FireDamageHalf, FireResist 2, FireDamageUp 5", 9},
             {"attribute: Ice", "IceDamageHalf, IceResist 4, IceDamageUp 1", 3},
             {"attribute: Energy", "EnergyDamageHalf, EnergyResist 1, EnergyDamageUp 3", 8},
             {"attribute: Exprosion", "ExprosionDamageHalf, ExprosionDamgeUp 4", 10},
             {"attribute: Sound", "SoundDamageHalf", 6},
             {"attribute: Poison", "PoisonDamageUp 2", 13},
             {"attribute: Ice, elementOptionList: [Range]", "IceDamageHalf, RangedResist 4, RangedDamageUp 2", 4},
             {"attribute: Fire", "FireResist 20", 0},
             {"attribute: Fire", "FireDamageUp 5, Sleeping", 0, 0, 0},
             {"attribute: Fire", "FireResist 2, Sleeping", 14},
             {"elementOptionList: [InsectSlayer]", "Sleeping, Insects", 26},
             {"elementOptionList: [GuardKiller]", "", 11},
             {"elementOptionList: [GuardKiller]", "Sleeping", 34 - 4, 4},
             {"elementOptionList: [Sting]", "", 11, 4},
         }) {
        BeginWith(Blow(row.element, row.power));
        Give(Monster(), row.held);
        Monster().SetStance(StanceCode::Guard, row.guard);
        Use(Hero());
        // The monster starts at 100 LP, so what is missing is the damage that got through.
        EXPECT_EQ(100 - Monster().GetLP(), row.damage) << row.element << " against " << row.held;
    }
}

// A draw below the chance counts as a yes. Avoid 30 evades on 29 but not on 30, a success rate of
// 60 hits on 59 but not on 60, and Fumble50 lets the blow land on 49 but not on 50.
TEST_F(DamageStep, TheHitTestDrawsForEvasionThenAimThenAFumble) {
    struct Case {
        const char* element;
        const char* userHolds;
        const char* targetHolds;
        // The list is also the exact number of draws expected. An evaded blow still draws for aim
        // and fumble, while a missed aim ends the drawing before the fumble. DisableAvoid saves
        // the evasion draw, and SureHit needs none.
        std::deque<int> draws;
        bool lands;
    };
    for (const Case& row : std::vector<Case>{
             {"", "", "", {0, 99}, true},
             {"", "", "Avoid 30", {29, 0}, false},
             {"", "", "Avoid 30", {30, 0}, true},
             {"", "", "Avoid 100, DisableAvoid", {0}, true},
             {"successRate: 60", "", "", {0, 59}, true},
             {"successRate: 60", "Fumble50", "", {0, 60}, false},
             {"", "Fumble50", "", {0, 0, 49}, true},
             {"", "Fumble50", "", {0, 0, 50}, false},
             {"", "Fumble50", "Avoid 30", {0, 0, 0}, false},
             {"successRate: 0, elementOptionList: [SureHit]", "Fumble50", "Avoid 100", {}, true},
         }) {
        SCOPED_TRACE(fmt::format("{}; {}; {}", row.element, row.userHolds, row.targetHolds));
        BeginWith(Blow(row.element));
        Give(Hero(), row.userHolds);
        Give(Monster(), row.targetHolds);
        draws = row.draws;
        Use(Hero());
        // A landed blow takes the default power of 11 from 100 LP.
        EXPECT_EQ(Monster().GetLP(), row.lands ? 89 : 100);
        // One draw too many or too few would shift the outcome of whatever draws next, even if
        // this blow ended the same.
        EXPECT_EQ(drawCount, std::ssize(row.draws));
    }
}

TEST_F(DamageStep, AsksTheConditionsInOrder) {
    BeginWith(Blow("attribute: Fire, elementOptionList: [Range], effectPrefab: Hit"));
    Give(Hero(), "Fumble50, AttackUp");
    // The conditions are given in the reverse of the order expected below, so that order cannot
    // come from the order of holding.
    Give(Monster(),
         "DamagedDown, DisableAvoid, Avoid, Insects, Sleeping, RangedDamageUp, RangedResist, FireDamageUp, "
         "FireResist, FireDamageHalf");
    // The final 8 follows from the order: halving leaves 6, the Fire and ranged pairs each take 1
    // and add 1, Sleeping makes it 9, and DamagedDown takes 1.
    Use(Hero());
    EXPECT_THAT(
        shown, ElementsAre("AttackUp", "FireDamageHalf", "FireResist", "FireDamageUp", "RangedResist", "RangedDamageUp",
                           "Sleeping", "Insects", "Avoid", "DisableAvoid", "Fumble50", "DamagedDown", "Hit 8"));
}

// Each side holds a condition for every timing, whose skill shows the names of both.
TEST_F(DamageStep, SetsOffBothSidesConditionsInOrder) {
    // For the hero and Attack this writes a skill heroAttack that shows hero.Attack, and a
    // condition heroAttack that boots it at Attack.
    Tables tables;
    for (const BootTimingCode timing : MembersOf<BootTimingCode>()) {
        // It would set itself off for ever.
        if (timing == BootTimingCode::ActionSkill) continue;
        for (const char* side : {"hero", "rat"}) {
            tables.skills += fmt::format(
                "- {{id: {0}{1}, isCondition: true, useElement: "
                "[{{skillCode: Draw, target: Self, effectPrefab: {0}.{1}}}]}}\n",
                side, timing);
            tables.conditions += fmt::format("- {{id: {0}{1}, skill: {0}{1}, bootCode: {1}}}\n", side, timing);
        }
    }
    // Begins a new battle with the given skill, loads both sides with the conditions and returns
    // what was shown, in order. The monster's LP is set just before the use, so that a caller can
    // let the blow fell it.
    const auto reactionsTo = [&](const std::string& fields, int monsterLP = 100) {
        Begin(fields, tables);
        for (const BootTimingCode timing : MembersOf<BootTimingCode>()) {
            if (timing == BootTimingCode::ActionSkill) continue;
            Give(Hero(), fmt::format("hero{}", timing));
            Give(Monster(), fmt::format("rat{}", timing));
        }
        Monster().SetLP(monsterLP);
        Hero().LastAttackID = Monster().UnitID();
        Use(Hero());
        return fmt::format("{}", fmt::join(shown, " "));
    };
    const auto with = [](std::string_view fields, std::string_view element) {
        return fmt::format("{}, useElement: [{}]", fields, Blow(element));
    };

    // A close physical blow that lands. Timings of the user and the target alternate, and those of
    // the skill as a whole follow once the blow is done.
    EXPECT_EQ(reactionsTo(with("categoryCode: AttackPhysical, useCode: Tactical", "attribute: Physical")),
              "hero.Attack hero.AttackPhysicalDamaged rat.DefensePhysical hero.AttackTarget rat.Defense "
              "rat.DefenseClose hero.AttackDamaged rat.DefenseDamaged rat.DefenseDamagedToPower hero.SkillAttack "
              "hero.SkillAttackPhysical hero.Consumption");
    // A blow that misses: Avoided comes before Attack, the NoDamaged pair stands in for the
    // Damaged one, and a ranged blow sets off no DefenseClose.
    EXPECT_EQ(reactionsTo(with("categoryCode: AttackRange", "successRate: 0, elementOptionList: [Range]")),
              "Avoid -1 rat.Avoided hero.Attack hero.AttackTarget rat.Defense hero.AttackNoDamaged "
              "rat.DefenseNoDamaged hero.SkillAttack");
    // A skill marked isCondition sets off neither Attack nor Defense, yet felling the monster
    // still counts as Defeated.
    EXPECT_EQ(reactionsTo(with("isCondition: true", "attribute: Physical"), 1), "falls hero.Defeated hero.SkillAttack");
    // Here the user is also the target, so the hero's own conditions answer for both sides and the
    // rat's stay silent.
    EXPECT_EQ(reactionsTo("useElement: [{skillCode: Damage, baseValue: 1, target: Self, elementOptionList: [Range]}, "
                          "{skillCode: Guard, target: Self}, {skillCode: Recovery, target: Self}]"),
              "hero.Attack hero.Defense hero.AttackDamaged hero.DefenseDamaged hero.DefenseDamagedToPower "
              "hero.DefenseSelfDamage hero.SkillAttack hero.SkillGuard hero.RecoveryToPower");
}

TEST_F(DamageStep, WearsOffTheConditionsThatCountBlows) {
    Tables tables;
    for (const char* moment :
         {"Defense", "Damaged", "DamagedPhysical", "DamagedFire", "Attacking", "PhysicalAttacking"}) {
        // Dicrease_All removes the condition whole at its moment, so afterwards it is either
        // untouched at 1 or gone.
        tables.conditions +=
            fmt::format("- {{id: {0}, dicrease: Dicrease_{0}, dicreaseAmount: Dicrease_All}}\n", moment);
    }
    struct Case {
        const char* category;
        const char* element;
        const char* heroKeeps;
        const char* monsterKeeps;
    };
    // The user's side goes by the skill's category: PhysicalAttacking outlasts an AttackChemical.
    // The target's Damaged conditions need a wound, so they outlast the miss in the last row,
    // while Defense is used up by the miss too.
    for (const Case& row : std::vector<Case>{
             {"AttackPhysical", "attribute: Physical", "", "DamagedFire 1"},
             {"AttackChemical", "attribute: Fire", "PhysicalAttacking 1", "DamagedPhysical 1"},
             {"AttackPhysical", "attribute: Fire, successRate: 0", "", "Damaged 1, DamagedPhysical 1, DamagedFire 1"},
         }) {
        Begin(fmt::format("categoryCode: {}, useElement: [{}]", row.category, Blow(row.element)), tables);
        Give(Hero(), "Attacking, PhysicalAttacking");
        Give(Monster(), "Defense, Damaged, DamagedPhysical, DamagedFire");
        Use(Hero());
        EXPECT_EQ(Held(Hero()), row.heroKeeps) << row.element;
        EXPECT_EQ(Held(Monster()), row.monsterKeeps) << row.element;
    }
}

}  // namespace
}  // namespace cinder

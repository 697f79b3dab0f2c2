/*
 * Works out a card's costs and the power of its element, and checks which conditions take part and
 * in what order. Each case starts a fresh fight with one card, gives the hero conditions written
 * as a name and an optional stack, and calls the calculator. The result depends on the card's
 * level and power, the hero's stance and counters, and the monsters still standing, so these must
 * be set before the call. Conditions used by a real calculation end up in the fixture's shown
 * list, which has to start empty for each comparison.
 */
#include "rules/skills/skill_calculator.h"

#include <climits>

#include "support/rules/fight_test.h"

namespace cinder {
namespace {

class Calculator : public FightTest {
protected:
    void StartWithElement(std::string_view element, int monsters = 1) {
        // The parentheses matter: Lines(3, "Rat") makes three equal entries, one monster each.
        StartFight({.skills = fmt::format("- {{id: Card, useElement: [{{{}}}]}}", element)}, Lines(monsters, "Rat"));
    }

    // Calculates for real, so conditions are used and recorded. The card's power is fixed at 5,
    // and a null user leaves the card's own numbers alone.
    static int Power(UnitRecord* user, int level = 1) {
        SkillRecord card("Card");
        card.SetLevel(level);
        card.SetPower(5);
        return SkillCalculator::GetSkillPower(user, &card.SkillParams().UseElement[0], card, true);
    }
};

TEST_F(Calculator, Costs) {
    struct Case {
        const char* row;
        const char* held;
        std::array<int, 3> costs;
        Lines used;
    };
    // CostSPUp raises a Guard card's skill points from 1 to 3 and its fuel from 4 to 6, but not a
    // cost of zero or arrow points; it is recorded even when it raises nothing. CostMinus and
    // CostMinus_Over take one each from 4, whatever the stack, giving 2. From 3 the result is also
    // 2, though both are recorded. CostSPZero replaces the two of them.
    for (const Case& c : std::vector<Case>{
             {"skillPoint: 1, categoryCode: Guard", "CostSPUp 2", {3, 0, 0}, {"CostSPUp", "CostSPUp"}},
             {"skillPoint: 1", "CostSPUp 2", {1, 0, 0}, {"CostSPUp", "CostSPUp"}},
             {"arrowPoint: 1, categoryCode: Guard", "CostSPUp 2", {0, 1, 0}, {"CostSPUp", "CostSPUp"}},
             {"materialPoint: 4, categoryCode: Guard", "CostSPUp 2", {0, 0, 6}, {"CostSPUp", "CostSPUp"}},
             {"skillPoint: 4", "CostMinus_Over, CostMinus, CostSPZero", {0, 0, 0}, {"CostSPZero"}},
             {"skillPoint: 4", "CostMinus_Over, CostMinus 9", {2, 0, 0}, {"CostMinus", "CostMinus_Over"}},
             {"skillPoint: 3", "CostMinus_Over, CostMinus", {2, 0, 0}, {"CostMinus", "CostMinus_Over"}},
             {"skillPoint: 0",
              "CostSPZero, CostMinus, CostFPZero, CostAPZero, CostMinus_Over",
              {0, 0, 0},
              {"CostMinus_Over", "CostAPZero"}},
             {"arrowPoint: 1, materialPoint: 4", "CostFPZero, CostAPZero", {0, 0, 0}, {"CostAPZero", "CostFPZero"}},
         }) {
        StartFight({.skills = fmt::format("- {{id: Card, {}}}", c.row)});
        Give(Hero(), c.held);
        const SkillRecord card("Card");
        // The preview runs first and must give the same costs as the real pass. Each condition is
        // expected once per real use, so a preview that recorded anything would make the list too
        // long.
        for (const bool isReal : {false, true}) {
            const std::array costs{SkillCalculator::GetSkillPoint(card, &Hero(), isReal),
                                   SkillCalculator::GetArrowPoint(card, &Hero(), isReal),
                                   SkillCalculator::GetFuelPoint(card, &Hero(), isReal)};
            EXPECT_EQ(costs, c.costs) << c.row << " under " << c.held;
        }
        EXPECT_EQ(shown, c.used) << c.row;
    }
}

TEST_F(Calculator, TheCardsLevelMovesBaseAndRate) {
    // Level 3 is two steps above level 1. The plain sum is a base of 3 plus 100 percent of power
    // 5, which is 8. The base moves by 2 to 5 or 1, and the rate part moves from 5 to 8 or 3. The
    // two add up separately: BaseRateUP gives 5 + 8 = 13 and BaseRateDown gives 1 + 3 = 4.
    for (const auto& [levelCode, power] : {std::pair{"None", 8},
                                           {"BaseRateUP", 13},
                                           {"BaseRateDown", 4},
                                           {"BaseUP", 10},
                                           {"BaseDown", 6},
                                           {"RateUP", 11},
                                           {"RateDown", 6}}) {
        StartWithElement(
            fmt::format("baseValue: 3, rateValue: 100, powerCode: SkillPower, elementLevelCode: {}", levelCode));
        EXPECT_EQ(Power(nullptr, 3), power) << levelCode;
    }
}

// The hero has a charge of 2, has used 3 Tactical cards and left 4 in the hand.
TEST_F(Calculator, BonusesDependOnTheElement) {
    constexpr const char* BOOSTS =
        "AttackUp 30, AttackDown 10, RangeAttackUp 100, GuardUp 7, GuardDown 2, FireUp 500, FireDown 100, IceUp 600, "
        "EnergyUp 700";
    struct Case {
        const char* element;
        const char* held;
        int power;
    };
    // Plain Damage is 1 + 30 - 10 + 2 for the charge = 23. UnCharge drops the 2, and Range adds
    // 100: 121. UnCondition drops AttackUp and AttackDown but keeps Fire and charge: 1 + 500 - 100
    // + 2 = 403. Guard is 1 + 7 - 2 + 2 = 8. A base of 0 gains no bonus, and a negative sum ends
    // at 0. UnCondition gets a Guard past DisableGuard, but not Damage past DisableAttack.
    for (const Case& c : std::vector<Case>{
             {"skillCode: Damage, baseValue: 1", "", 23},
             {"skillCode: DamageToRecovery, baseValue: 1, elementOptionList: [Range, UnCharge]", "", 121},
             {"skillCode: Damage, baseValue: 1, attribute: Fire, elementOptionList: [UnCondition]", "", 403},
             {"skillCode: Damage, baseValue: 1, attribute: Physical", "ChangeFireDamage", 423},
             {"skillCode: Damage, baseValue: 1, attribute: Energy", "", 723},
             {"skillCode: Condition, baseValue: 1, attribute: Ice", "", 601},
             {"skillCode: Damage, baseValue: 0", "", 0},
             {"skillCode: Damage, baseValue: -9, powerCode: PhysicalPower, rateValue: 100", "", 0},
             {"skillCode: Damage, baseValue: 1", "AttackDown 90", 0},
             {"skillCode: Damage, baseValue: 1, elementOptionList: [UnCondition]", "DisableAttack", 0},
             {"skillCode: Guard, baseValue: 1", "", 8},
             {"skillCode: Guard, baseValue: 1", "DisableGuard", 0},
             {"skillCode: Guard, baseValue: 1, elementOptionList: [UnCondition]", "DisableGuard", 3},
             {"skillCode: Recovery, baseValue: 1", "", 3},
             {"skillCode: Draw, powerCode: MaxLP, rateValue: 3, elementOptionList: [ConsumptionRate]", "", 17},
             {"skillCode: Draw, powerCode: LPPower, elementOptionList: [DestSkillRate]", "", 20},
         }) {
        StartWithElement(c.element);
        Give(Hero(), BOOSTS);
        Give(Hero(), c.held);
        // Set after the fight has started and before the power is read, since they belong to this
        // hero and each case starts over.
        Hero().SetStance(StanceCode::Charge, 2);
        Hero().ConsumptionSkillNum = 3;
        Hero().DestSkillNum = 4;
        EXPECT_EQ(Power(&Hero()), c.power) << c.element << " under " << c.held;
    }
}

TEST_F(Calculator, FightingStylesCountTheOpponentsStillStanding) {
    // The three powers are for three, two and one monsters standing. With a base of 16, a bonus
    // adds 8 and a penalty takes 4. Holding both styles sums the changes instead of multiplying
    // them: 16 - 4 + 8 = 20 against three monsters and 16 - 4 = 12 against two.
    for (const auto& [held, powers] : std::vector<std::pair<const char*, std::array<int, 3>>>{
             {"AttackUpDownFewEnemy", {12, 12, 24}},
             {"AttackUpDwonManyEnemy", {24, 16, 12}},
             {"AttackUpDownFewEnemy, AttackUpDwonManyEnemy", {20, 12, 20}},
             {"AttackUpDownFewEnemy, AttackDouble", {23, 23, 48}}}) {
        StartWithElement("skillCode: Damage, baseValue: 16", 3);
        Give(Hero(), held);
        for (int fallen = 0; fallen < 3; ++fallen) {
            // Power is read before the next monster falls, so the index equals the number already
            // down. Fallen monsters keep their places, which keeps Monster(fallen) pointing at the
            // next one.
            EXPECT_EQ(Power(&Hero()), powers[fallen]) << held << ", fallen " << fallen;
            Monster(fallen).SetLP(0);
        }
    }
}

TEST_F(Calculator, AnAttackUsesItsConditionsInOrder) {
    // ChangeFireDamage turns the Physical element into Fire, which is why FireUp and FireDown take
    // part. It is consulted once before them and twice after.
    const Lines order{
        "AttackUp",    "AttackDown",       "RangeAttackUp",    "ChangeFireDamage",     "FireUp",
        "FireDown",    "ChangeFireDamage", "ChangeFireDamage", "AttackUpDownFewEnemy", "AttackUpDwonManyEnemy",
        "AttackDouble"};
    StartWithElement("skillCode: Damage, baseValue: 1, attribute: Physical, elementOptionList: [Range]");
    // Given in reverse, so the expected order cannot come from the order in which the hero
    // received them.
    for (auto code = order.rbegin(); code != order.rend(); ++code) Give(Hero(), *code);
    Power(&Hero());
    EXPECT_EQ(shown, order);
}

TEST_F(Calculator, PowerStopsAtTheLargestInteger) {
    // 200 percent of a guard of INT_MAX already passes the integer range before the base, AttackUp
    // and the doubling are added. Each step has to stop at the limit; a wrapped value would turn
    // negative or small.
    StartWithElement("skillCode: Damage, baseValue: 5, powerCode: GPPower, rateValue: 200");
    Hero().SetStance(StanceCode::Guard, INT_MAX);
    Give(Hero(), "AttackUp 5, AttackDouble");
    EXPECT_EQ(Power(&Hero()), INT_MAX);
}

}  // namespace
}  // namespace cinder

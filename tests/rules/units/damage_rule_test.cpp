/*
 * Sends single hits through SetDamage and checks what reaches the unit's life. A hit is first
 * changed by the held conditions in a fixed order, then soaked up by Guard and Hide, and what
 * remains comes off life, where revival or defeat may follow. The shown list records the
 * conditions used along the way, so the order itself can be compared. The arguments after the
 * amount and attribute are range, sting and slash.
 */
#include <climits>

#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "support/rules/fight_test.h"

namespace cinder {
namespace {

using enum AttributeCode;
using DamageRule = FightTest;

// The kinds of halving round differently. In the first row 10 - 3 = 7 is halved up to 4 by
// MeleeDamagedHalf, and DamagedDown leaves 3. In the third row 10 - 1 - 2 = 7 is halved down to 3
// by DamagedHalf. PhysicalChemicalDamagedDown works on Fire, Poison and Other but not on None, and
// damage doesn't go below 0.
TEST_F(DamageRule, DefencesApplyByAttributeAndDistance) {
    struct Case {
        AttributeCode attribute;
        bool isRange;
        const char* held;
        int taken;
    };
    for (const Case& c : std::vector<Case>{
             {Physical, false, "PhysicalDamagedDown 3, MeleeDamagedHalf, DamagedDown", 3},
             {Physical, false, "DamagedUp 2, PhysicalDamagedUp 3, PhysicalChemicalDamagedDown", 14},
             {Physical, false, "DamagedDown 2, DamagedHalf, MeleeDamagedDown", 3},
             {Physical, false, "RangeNoDamaged, RangeDamagedDown 5", 10},
             {Physical, true, "MeleeNoDamaged, RangeDamagedDown 5, RangeDamagedHalf", 3},
             {Physical, true, "RangeNoDamaged", 0},
             {Fire, false, "PhysicalNoDamaged, PhysicalDamagedUp 5, PhysicalChemicalDamagedDown 2", 8},
             {Other, false, "PhysicalChemicalDamagedDown 20", 0},
             {None, false, "PhysicalChemicalDamagedDown 2, MeleeDamagedDown 4", 6},
             {Poison, false, "MeleeDamagedDown 4, MeleeNoDamaged, PhysicalChemicalDamagedDown 2", 8},
         }) {
        StartFight();
        Give(Hero(), c.held);
        EXPECT_EQ(Hero().SetDamage(10, c.attribute, c.isRange, false, false).Damage, c.taken) << c.held;
        EXPECT_EQ(Hero().GetLP(), 50 - c.taken) << c.held;
    }
}

TEST_F(DamageRule, EveryDefenceIsUsedInOrderEvenWithNothingLeftToStop) {
    const Lines order{"DamagedUp",         "PhysicalDamagedUp", "PhysicalDamagedDown", "PhysicalChemicalDamagedDown",
                      "PhysicalNoDamaged", "MeleeDamagedDown",  "MeleeDamagedHalf",    "MeleeNoDamaged",
                      "DamagedDown",       "DamagedHalf"};
    StartFight();
    // Gives them in reverse, so the order shown must come from the damage rule and not from the
    // order in which they are held.
    for (auto code = order.rbegin(); code != order.rend(); ++code) Give(Monster(), *code);

    // PhysicalNoDamaged already brings the hit to 0, yet the five conditions after it are still
    // used.
    Monster().SetDamage(5, Physical, false, false, false);
    EXPECT_EQ(std::exchange(shown, {}), order);
    // Poison still uses MeleeDamagedDown, although that condition takes nothing off poison damage.
    Monster().SetDamage(5, Poison, false, false, false);
    EXPECT_EQ(std::exchange(shown, {}),
              (Lines{"DamagedUp", "PhysicalChemicalDamagedDown", "MeleeDamagedDown", "DamagedDown", "DamagedHalf"}));
    // A hit that starts at 0 uses no condition.
    Monster().SetDamage(0, Physical, false, false, false);
    EXPECT_EQ(shown, Lines{});
}

// Guard 3 and Hide 2 stop 5 between them: a hit of 4 empties Guard and takes 1 from Hide, and a
// hit of 7 lets 2 through. A guard is perfect only if there was damage and none got past, so a hit
// of 0 doesn't count.
TEST_F(DamageRule, GuardIsSpentBeforeHideAndAStingPassesBoth) {
    struct Case {
        int damage;
        bool isSting;
        std::array<int, 3> guardHideTaken;
        bool isPerfect;
    };
    for (const Case& c : std::vector<Case>{{2, false, {1, 2, 0}, true},
                                           {4, false, {0, 1, 0}, true},
                                           {5, false, {0, 0, 0}, true},
                                           {7, false, {0, 0, 2}, false},
                                           {5, true, {3, 2, 5}, false},
                                           {0, false, {3, 2, 0}, false}}) {
        StartFight();
        Hero().SetStance(StanceCode::Guard, 3);
        Hero().SetStance(StanceCode::Hide, 2);
        const auto status = Hero().SetDamage(c.damage, Physical, false, c.isSting, false);
        EXPECT_EQ((std::array{Hero().GetStance(StanceCode::Guard), Hero().GetStance(StanceCode::Hide), status.Damage}),
                  c.guardHideTaken);
        EXPECT_EQ(status.IsPerfectGuard, c.isPerfect) << c.damage;
    }
}

// The 8 damage becomes the bomb's power, and the slash flag is dropped with it, so a Cut wouldn't
// be kept open by this hit.
TEST_F(DamageRule, ABombTakesThePlaceOfTheDamage) {
    StartFight({.conditions = "- {id: TimerBomb, category: Neutral}"});
    Give(Hero(), "DamagedToTimerBomb");
    EXPECT_EQ(Hero().SetDamage(8, Physical, false, false, true).Damage, 0);
    EXPECT_EQ(Hero().GetLP(), 50);
    EXPECT_EQ(Hero().GetConditionPower("TimerBomb"), 8);
    EXPECT_FALSE(Hero().ConditionRecord().IsSlashDamaged());
}

// Unlike a hit turned into a bomb, one of 0 still records its slash, and life above the maximum
// comes back to 50.
TEST_F(DamageRule, AMissStillCapsLifeAndKeepsAWoundOpen) {
    StartFight();
    Hero().SetLP(70);
    Hero().SetDamage(0, Physical, false, false, true);
    EXPECT_EQ(Hero().GetLP(), 50);
    EXPECT_TRUE(Hero().ConditionRecord().IsSlashDamaged());
}

// The monster returns with 10 + 2 life, as RecoveryUp adds to the revival. The result still
// reports the full 500, and no defeat is counted.
TEST_F(DamageRule, ResuscitationComesBeforeDefeat) {
    StartFight();
    Give(Monster(), "Resuscitation 10, RecoveryUp 2");
    EXPECT_EQ(Monster().SetDamage(500, Physical, false, false, false).Damage, 500);
    EXPECT_EQ(Monster().GetLP(), 12);
    EXPECT_EQ(CurrentGame::Team().DefeatCount(), 0);
}

TEST_F(DamageRule, ARevivedMonsterFallsAgainButLeavesItsLootOnce) {
    // Falling clears the monster's conditions, and a hit on a fallen monster does nothing. Healing
    // raises it with a rebuilt deck, in which the unknown skill Gone leaves two cards. The second
    // fall adds to the defeat count but neither uses DropRate_Up nor gives another reward.
    StartFight({.enemies = "- {unitCode: Rat, hp: 9, skills: [Punch, Gone, Kick], dropItems: [None, Fang]}"});
    Give(Hero(), "DropRate_Up 500");
    Give(Monster(), "AttackUp");
    draws = {1};
    Monster().SetDamage(10, Physical, false, false, false);
    EXPECT_EQ(Held(Monster()), "");
    EXPECT_EQ(Monster().SetDamage(10, Physical, false, false, false).Damage, 0);

    EXPECT_EQ(Monster().RecoveryLP(5), 5);
    EXPECT_EQ(Monster().GetLP(), 5);
    EXPECT_EQ(Monster().DeckRecord().DeckCards.size(), 2u);
    EXPECT_EQ(Monster().DeckRecord().DealNum, 0);

    // Queues a draw again, so a second reward would show up in the count below if the fall gave
    // one.
    draws = {1};
    Monster().SetDamage(5, Physical, false, false, false);
    EXPECT_EQ(shown, (Lines{"DropRate_Up", "falls", "rises", "falls"}));
    EXPECT_EQ(CurrentGame::Team().DefeatCount(), 2);
    ASSERT_EQ(CurrentGame::Team().RewardRecords().size(), 1u);
    EXPECT_EQ(CurrentGame::Team().RewardRecords()[0]->ID, "Fang");
}

// Doubling 3 passes the range of int at the 30th time, so 40 rounds and a further 5 test that the
// stance stays at the limit. Rage is pushed past the limit by its second addition, and then counts
// twice in the damage sum, which must stop at INT_MAX as well.
TEST_F(DamageRule, GrowingNumbersStopAtTheLargestInteger) {
    StartFight({.conditions = "- {id: Rage, category: Neutral, conditionCodes: [DamagedUp, DamagedUp]}"});
    Hero().SetStance(StanceCode::Guard, 3);
    for (int i = 0; i < 40; ++i) Hero().DoubleStance(StanceCode::Guard, 2);
    Hero().AddStance(StanceCode::Guard, 5);
    EXPECT_EQ(Hero().GetStance(StanceCode::Guard), INT_MAX);

    for (int i = 0; i < 2; ++i) Monster().AddCondition("Rage", INT_MAX - 1);
    EXPECT_EQ(Monster().GetConditionPower("Rage"), INT_MAX);
    EXPECT_EQ(Monster().SetDamage(9, Physical, false, false, false).Damage, INT_MAX);
    EXPECT_EQ(Monster().GetLP(), 0);
}

}  // namespace
}  // namespace cinder

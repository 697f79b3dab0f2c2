/*
 * Runs conditions through their life on a unit: being added or refused, counted by a query,
 * stepped down, and dropped at zero or at the end of a battle. Give puts conditions on a unit from
 * a text list and Held writes them back as text, so most cases compare two short strings. The
 * timing in a condition's dicrease field decides which call steps it, and dicreaseAmount decides
 * by how much. Queries matter as well, because some conditions step only after a real query has
 * used them.
 */
#include "rules/items/item_data.h"
#include "rules/run/current_game.h"
#include "support/rules/fight_test.h"

namespace cinder {
namespace {

using enum DicreaseCode;

// The cases rely on the contrasts between these rows. Dicrease_Minus2 and Dicrease_Minus3 take off
// one, just as Dicrease_Minus does. A code listed twice, as in Ward, makes the condition's power
// count twice.
constexpr const char* CONDITIONS = R"(
- {id: Buff, category: Good, maxValue: 3, dicrease: Dicrease_After, dicreaseAmount: Dicrease_Minus3}
- {id: Ward, category: Good, conditionCodes: [GuardUp, GuardUp], dicrease: Dicrease_Boot, dicreaseAmount: Dicrease_Minus}
- {id: Venom, category: Bad, dicrease: Dicrease_After, dicreaseAmount: Dicrease_Half}
- {id: Curse, category: Bad, unResist: true, isTemporary: false, dicrease: Dicrease_After, dicreaseAmount: Dicrease_Plus}
- {id: Cut, category: Bad, attribute: Slash, dicrease: Dicrease_After, dicreaseAmount: Dicrease_All}
- {id: Snare, category: Neutral, attribute: Trap, conditionCodes: [IceUp], dicrease: Dicrease_After,
   dicreaseAmount: Dicrease_Minus2}
- {id: Still, category: Good, conditionCodes: [TimeStop], dicrease: Dicrease_After, dicreaseAmount: Dicrease_Minus}
- {id: Echo, category: Neutral, conditionCodes: [FireUp], dicrease: Dicrease_Boot_After, dicreaseAmount: Dicrease_Minus}
- {id: Torch, category: Neutral, dicrease: Dicrease_Move, dicreaseAmount: Dicrease_Minus}
- {id: March, category: Song}
- {id: Dirge, category: Song}
- {id: Hum, category: Song2}
)";

class Conditions : public FightTest {
protected:
    Conditions() { Restart(); }
    // Starts a new fight, so a looped case doesn't inherit conditions from the one before.
    void Restart() { StartFight({.conditions = CONDITIONS}); }
};

// In the first row Venom halves downwards from 5 to 2, Curse grows, Cut goes at once and Torch
// waits for its own timing. A condition at 0 is dropped by a step even when that step isn't its
// timing, as Torch 0 shows. Still holds Buff in place but not Venom or Snare, and runs out itself;
// TrapKeeper holds an unused Snare.
TEST_F(Conditions, StepByTheirOwnRuleUnlessFrozen) {
    for (const auto& [before, after] : std::vector<std::pair<const char*, const char*>>{
             {"Buff 3, Venom 5, Curse 1, Cut 9, Snare 3, Torch 2", "Buff 2, Venom 2, Curse 2, Snare 2, Torch 2"},
             {"Venom 1, Torch 0", ""},
             {"Still 1, Buff 3, Venom 4, Snare 2", "Buff 3, Venom 2, Snare 1"},
             {"TrapKeeper 1, Snare 2, Buff 2", "TrapKeeper 1, Snare 2, Buff 1"},
         }) {
        Restart();
        Give(Hero(), before);
        Hero().StepConditions(Dicrease_After);
        EXPECT_EQ(Held(Hero()), after);
    }
}

TEST_F(Conditions, SomeStepOnlyOnceTheyHaveActed) {
    Give(Hero(), "TrapKeeper, Snare 3, Echo 3");
    // Passing false only looks the value up, so Echo doesn't count as used and the command that
    // follows leaves it at 3.
    Hero().BootCondition(ConditionCode::FireUp, false);
    Hero().SetCommandAfter();
    EXPECT_EQ(Held(Hero()), "TrapKeeper 1, Snare 3, Echo 3");

    // One real query is enough for both later commands: Echo and Snare each go from 3 to 2 to 1,
    // Snare despite TrapKeeper.
    Hero().Query(ConditionCode::FireUp);
    Hero().Query(ConditionCode::IceUp);
    Hero().SetCommandAfter();
    Hero().SetCommandAfter();
    EXPECT_EQ(Held(Hero()), "TrapKeeper 1, Snare 1, Echo 1");
}

TEST_F(Conditions, AFreshCutKeepsAWoundOpenForOneAction) {
    Give(Hero(), "Cut 4");
    // The last argument marks the hit as a slash. That mark spares Cut for one command, after
    // which its rule removes the whole of it.
    Hero().SetDamage(1, AttributeCode::Physical, false, false, true);
    Hero().SetCommandAfter();
    EXPECT_EQ(Held(Hero()), "Cut 4");
    Hero().SetCommandAfter();
    EXPECT_EQ(Held(Hero()), "");
}

// Ward counts twice, so 2 * 2 + 5 makes 9. The real query shows one line for each matching code
// but takes only one off Ward, which leaves 1 * 2 + 5 = 7. Under Still the query spends nothing,
// so the next one also gives 7. Ward then stays listed at 0, because a query doesn't drop empty
// conditions.
TEST_F(Conditions, OnlyARealQueryUsesThem) {
    Give(Hero(), "Ward 2, GuardUp 5");
    EXPECT_EQ(Hero().BootCondition(ConditionCode::GuardUp, false), 9);
    EXPECT_EQ(shown, Lines{});

    EXPECT_EQ(Hero().Query(ConditionCode::GuardUp), 9);
    EXPECT_EQ(shown, Lines(3, "GuardUp"));
    Give(Hero(), "Still");
    EXPECT_EQ(Hero().Query(ConditionCode::GuardUp), 7);
    Hero().ConditionRecord().RemoveCondition("Still");
    EXPECT_EQ(Hero().Query(ConditionCode::GuardUp), 7);
    EXPECT_EQ(Held(Hero()), "Ward 0, GuardUp 5");
}

// Ward at level 4 counts twice and gives 8 on both queries, so it isn't spent. The unknown id Gone
// is passed over, and AttackUp, listed without a level, comes out at the monster's Tcn.
TEST_F(Conditions, InnateOnesCountButNeverWearOffAndAreNotHeld) {
    StartFight({.conditions = CONDITIONS,
                .enemies = "- {unitCode: Rat, personaList: [{id: Ward, level: 4}, {id: Gone}, {id: AttackUp}]}"});
    Monster().Query(ConditionCode::GuardUp);
    EXPECT_EQ(Monster().Query(ConditionCode::GuardUp), 8);
    EXPECT_EQ(Monster().Query(ConditionCode::AttackUp), Monster().GetSpec(SpecCode::Tcn));
    EXPECT_EQ(Monster().GetPower(PowerCode::GoodConditionCount), 1);
    EXPECT_FALSE(Monster().GetIsCondition("Ward"));
}

// The returned number is the amount asked for, or 0 on refusal, not the growth: Buff 2 plus 5
// returns 5 though maxValue stops it at 3. That cap applies when adding to a held condition, so a
// first Buff of 5 stays 5. With Resist_50Rate a draw of 49 refuses and 50 lets Venom in. Neutral
// conditions pass both blocks. A new song replaces one of its own category, so Dirge ends March
// but not Hum, unless SongKeeper is held.
TEST_F(Conditions, AreAddedOrRefused) {
    struct Case {
        const char* before;
        const char* id;
        int value;
        int draw;
        int applied;
        const char* after;
    };
    for (const Case& c : std::vector<Case>{
             {"", "Buff", 5, 0, 5, "Buff 5"},
             {"Buff 2", "Buff", 5, 0, 5, "Buff 3"},
             {"Venom 2", "Venom", 5, 0, 5, "Venom 7"},
             {"", "Buff", 0, 0, 0, ""},
             {"", "Gone", 1, 0, 0, ""},
             {"DisableStatusUp", "Buff", 1, 0, 0, "DisableStatusUp 1"},
             {"Resist", "Venom", 1, 99, 0, "Resist 1"},
             {"Disable_BadCondition_Song", "Venom", 1, 99, 0, "Disable_BadCondition_Song 1"},
             {"Resist_50Rate", "Venom", 1, 49, 0, "Resist_50Rate 1"},
             {"Resist_50Rate", "Venom", 1, 50, 1, "Resist_50Rate 1, Venom 1"},
             {"Resist, DisableStatusUp", "Snare", 1, 0, 1, "Resist 1, DisableStatusUp 1, Snare 1"},
             {"March, Hum", "Dirge", 2, 0, 2, "Hum 1, Dirge 2"},
             {"SongKeeper, March", "Dirge", 2, 0, 2, "SongKeeper 1, March 1, Dirge 2"},
             {"SongKeeper, March", "March", 2, 0, 0, "SongKeeper 1, March 1"},
         }) {
        Restart();
        Give(Hero(), c.before);
        // Queues the one roll that a chance-based resistance compares with its rate.
        draws = {c.draw};
        EXPECT_EQ(Hero().AddCondition(c.id, c.value), c.applied) << c.after;
        EXPECT_EQ(Held(Hero()), c.after);
    }
}

// The charm's 4 comes off each ailment, stopping at 0: Venom 3 becomes 0 and Cut 6 becomes 2.
// Curse is marked unResist and keeps its 3.
TEST_F(Conditions, OnlyTheHerosResWeakensAilments) {
    UseTable<ItemData>("[]", "ID,Category,Slot,Spec7\nCharm,0,0,4");
    Hero().Equipments()[0] = MakeItem("Charm");
    for (UnitRecord* unit : std::array<UnitRecord*, 2>{&Hero(), &Monster()}) {
        unit->AddCondition("Venom", 3);
        unit->AddCondition("Cut", 6);
        unit->AddCondition("Curse", 3);
    }
    EXPECT_EQ(Held(Hero()), "Venom 0, Cut 2, Curse 3");
    EXPECT_EQ(Held(Monster()), "Venom 3, Cut 6, Curse 3");
}

// Easing takes one off each Bad condition whatever its own rule says, so Curse falls here although
// its own step would raise it. Curse outlasts the battle because isTemporary is false.
TEST_F(Conditions, AreEasedByCategoryAndEndWithTheBattle) {
    Give(Hero(), "Venom 1, Curse 3, Buff 1");
    Hero().ConditionRecord().DecreaseConditionCategory(ConditionCategory::Bad);
    EXPECT_EQ(Held(Hero()), "Curse 2, Buff 1");
    Hero().WonBattle();
    EXPECT_EQ(Held(Hero()), "Curse 2");
}

TEST_F(Conditions, TheTorchBurnsWhileItsConditionLasts) {
    Hero().AddCondition("Torch", 2);
    Hero().StepConditions(Dicrease_Move);
    EXPECT_EQ(links.Take("O"), Lines{"OnTorch"});
    Hero().StepConditions(Dicrease_Move);
    EXPECT_EQ(links.Take("O"), Lines{"OffTorch"});
}

// Half of the hero's 50 life is the border, and at exactly 25 both the LPRateMore and the
// LPRateLess condition hold. Patient needs DestSkillNum at 2, Early belongs to another timing, and
// Mute has no skill to fire.
TEST_F(Conditions, FireTheirSkillOnlyWhenTheirRequirementHolds) {
    StartFight({.conditions = R"(
- {id: Hale, skill: Punch, bootCode: TurnEnd, bootConditionCode: LPRateMore}
- {id: Cornered, skill: Punch, bootCode: TurnEnd, bootConditionCode: LPRateLess}
- {id: Patient, skill: Punch, bootCode: TurnEnd, bootConditionCode: DestNum, bootConditionValue: 2}
- {id: Early, skill: Punch, bootCode: TurnStart}
- {id: Mute, bootCode: TurnEnd})"});
    Give(Hero(), "Hale, Cornered, Patient, Early, Mute");
    const auto firing = [](int lp, int cardsLeft) {
        Hero().SetLP(lp);
        Hero().DestSkillNum = cardsLeft;
        Lines ids;
        for (const auto& status : Hero().GetConditionSkill(Hero(), BootTimingCode::TurnEnd)) ids.push_back(status->ID);
        return ids;
    };
    EXPECT_EQ(firing(26, 1), Lines{"Hale"});
    EXPECT_EQ(firing(25, 2), (Lines{"Hale", "Cornered", "Patient"}));
    EXPECT_EQ(firing(24, 0), Lines{"Cornered"});
}

}  // namespace
}  // namespace cinder

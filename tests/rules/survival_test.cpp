/*
 * Builds a small dungeon from in-memory tables, moves the team through it and compares the hero's
 * four survival meters, life and conditions with worked-out figures. Most cases go through
 * ProgressDungeon, where one call is one step: it drains the meters, heals or hurts the hero and
 * wears the torch down. Random draws are queued beforehand and calls out of the rules are read
 * back from links, so a case can also check chances, sounds and order. The last two cases follow
 * the team's own tallies of steps, kills and souls.
 */
#include <limits>

#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/sheets/game_data.h"
#include "rules/units/condition_data.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using namespace testing;
using enum SurvivalStatus;

class Survival : public RulesTest {
protected:
    Survival() {
        // Before gear and upgrades, a step on this floor costs 1 hunger, 0.5 thirst, 0.25 fatigue
        // and 0.8 temperature.
        UseTable<DungeonData>("", "ID,A,Size,MaxWeight,Hunger,Thirst,Fatigue,Temp\n F0,true,9,M,1,0.5,0.25,0.8");
        UseTable<ItemData>("", "ID,Category,Warm,Weight\n Cloak,0,10,10");
        UseTable<ConditionData>(R"([{id: Hunger}, {id: Thirst}, {id: Fatigue}, {id: Chill}, {id: FoodPoison},
            {id: Infection}, {id: Torch, dicrease: Dicrease_Move, dicreaseAmount: Dicrease_Minus}])");
        UseTable<GameData>("", R"(ID,Value
            HerbFloor,1
            WalkRecovery,3
            HungerRecovery,2
            FatigueWalk,5
            FatigueWeight,20
            Powerup11,10
            Powerup13,50
            FloorSoulUpRate,50)");
        NewGame();
        EnterFloor();
    }

    static HeroRecord& hero() { return CurrentGame::Hero(); }
    static TeamRecord& team() { return CurrentGame::Team(); }
    // Returns a reference, so a test can write a starting value straight into the hero's meters.
    static auto& meters() { return hero().SurvivalStatus(); }
    // Uses FloatEq because a rate such as 0.8 has no exact binary form, so a drained meter may
    // differ from the literal in its last bits.
    static auto MetersAre(float hunger, float thirst, float fatigue, float temperature) {
        return ElementsAre(FloatEq(hunger), FloatEq(thirst), FloatEq(fatigue), FloatEq(temperature));
    }
};

// Two levels at 10 percent each turn the hunger rate of 1 into 0.8, hence 99.2; the other three
// meters fall by the full rate.
TEST_F(Survival, AStepDrainsEachNeedByTheFloorsRateLessTheUpgrade) {
    for (int i = 0; i < 2; ++i) CurrentGame::Play().IncreasePowerup(11);
    team().ProgressDungeon();
    EXPECT_THAT(meters(), MetersAre(99.2f, 99.5f, 99.75f, 99.2f));
}

// The cloak's weight of 10 over FatigueWeight 20 adds 0.5 to the floor's 0.25, so the step costs
// 0.75 fatigue. The battle turn costs 1.125 and leaves the other meters alone.
TEST_F(Survival, GearKeepsTheColdOffAndTiresMoreInBattle) {
    hero().Equipments()[8] = MakeItem("Cloak");
    team().ProgressDungeon();
    EXPECT_THAT(meters(), MetersAre(99, 99.5f, 99.25f, 100));
    CurrentGame::Play().IncreasePowerup(13);
    team().StartTurn();
    EXPECT_THAT(meters(), MetersAre(99, 99.5f, 98.125f, 100));
}

// Power 2 covers two steps and the third costs 0.8. The cold has to be worked out before the torch
// burns down within a step, or the second step would cost warmth too.
TEST_F(Survival, ATorchKeepsTheColdOffUntilItBurnsDown) {
    hero().AddCondition("Torch", 2);
    for (int step = 0; step < 3; ++step) team().ProgressDungeon();
    EXPECT_FLOAT_EQ(hero().GetSurvival(Temperature), 99.2f);
}

// A healing step gives 3 life and doubles the hunger cost from 1 to 2. Hunger at 0 or food
// poisoning stops the healing and its extra cost; an infection of power 1 takes 1 life as well.
TEST_F(Survival, WoundsHealForDoubleHungerUnlessStarvingOrSick) {
    const struct {
        float hunger;
        const char* sickness;
        int life;
        float hungerAfter;
    } cases[] = {{80, "", 13, 78}, {0, "", 10, -1}, {80, "FoodPoison", 10, 79}, {80, "Infection", 9, 79}};
    for (const auto& [hunger, sickness, life, hungerAfter] : cases) {
        hero().ConditionRecord().ResetCondition();
        hero().AddCondition(sickness, 1);
        hero().SetLP(10);
        meters()[0] = hunger;
        team().ProgressDungeon();
        EXPECT_EQ(hero().GetLP(), life) << hunger << sickness;
        EXPECT_EQ(hero().GetSurvival(Hunger), hungerAfter) << sickness;
    }
}

// The cases run in sequence on one hero, since the sound depends on the step from no ailment to
// some. Going from power 1 to 2 or 3 is silent, and so is recovery. A meter of exactly 0 still
// gives 2; only below zero does it become 3.
TEST_F(Survival, ALowNeedIsAnAilmentThatSoundsOnlyWhenItBegins) {
    const struct {
        float meter;
        int power;
        size_t sounds;
    } cases[] = {{50, 0, 0}, {45, 1, 1}, {20, 1, 0}, {15, 2, 0}, {0, 2, 0}, {-0.5f, 3, 0}, {60, 0, 0}};
    for (const auto& [meter, power, sounds] : cases) {
        meters()[ToInt(Temperature)] = meter;
        team().UpdateSurvivalStatus();
        EXPECT_EQ(hero().GetConditionPower("Chill"), power) << meter;
        EXPECT_THAT(links.Take("PlaySE Negative"), SizeIs(sounds)) << meter;
    }
}

TEST_F(Survival, ANeedBelowZeroIsTheChanceOfDyingOfIt) {
    const auto stepWith = [&](std::initializer_list<int> draws, std::string_view calls) {
        // The step lowers these to -30, -50, 0 and 99.2, so hunger kills on a draw below 30 and
        // thirst on a draw below 50.
        meters() = {-29, -49.5f, 0.25f, 100};
        Draws(draws);
        team().ProgressDungeon();
        EXPECT_TRUE(AllDrawn());
        return links.Take(calls);
    };
    EXPECT_THAT(stepWith({30, 50}, "Lost"), IsEmpty());
    EXPECT_THAT(stepWith({30, 49}, "Lost"), ElementsAre("LostSurvival 1"));
    // With no life left the step also reports -1, ahead of the needs that were lost.
    hero().SetLP(0);
    EXPECT_THAT(stepWith({29, 49}, "Lost"), ElementsAre("LostSurvival -1", "LostSurvival 0", "LostSurvival 1"));
    EXPECT_THAT(stepWith({}, "SetSurvivalDie"), ElementsAre(EndsWith("Hunger true"), EndsWith("Thirst true"),
                                                            EndsWith("Fatigue true"), EndsWith("Temperature false")));
}

// Floor 0 lies before HerbFloor 1, so the first step isn't counted; the second is, and the third
// isn't because a herb is on offer.
TEST_F(Survival, StepsCountTowardsTheHerbFromItsFloorUntilOneIsOnOffer) {
    team().ProgressDungeon();
    team().MoveFloor();
    team().ProgressDungeon();
    team().SetIsHerb(true);
    team().ProgressDungeon();
    EXPECT_EQ(team().MoveNum(), 1);

    // A saved game from elsewhere may start a count at its end, where one more step would overflow it.
    team().SetIsHerb(false);
    team().SetMoveNum(std::numeric_limits<int>::max());
    team().ProgressDungeon();
    EXPECT_EQ(team().MoveNum(), std::numeric_limits<int>::max());
}

// Leaving floors 0, 1 and 2 at a 50 percent bonus gives 0, 1.5 and 3, rounded up to 0, 2 and 3. On
// floor 3 with four kills it is 7 times 1.5, so 10.5 becomes 11. Moving on banks that and sets the
// kill count back to zero.
TEST_F(Survival, AFloorIsWorthItsDepthAndKillsWithABonusRoundedUp) {
    for (int floor = 0; floor < 3; ++floor) team().MoveFloor();
    EXPECT_EQ(team().Soul(), 0 + 2 + 3);
    for (int kill = 0; kill < 4; ++kill) team().KillEnemy(EnemyRecord());
    EXPECT_EQ(team().GetExpectSoul(), 11);
    team().MoveFloor();
    EXPECT_EQ(team().Soul(), 16);
    EXPECT_EQ(team().DefeatCount(), 0);
}

}  // namespace
}  // namespace cinder

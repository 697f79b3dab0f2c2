/*
 * Checks how the party moves and what a move sets off: turns, steps, doors, bonfires, battles,
 * loot, the torch and death. The position and direction live in the dungeon record and the scene
 * follows them, so the tests read the record and ExpectViewOnRecord compares the two once the
 * party is at rest. The cost of walking is read back from thirst.
 */
#include "dungeon_test.h"
#include "engine/render/lighting.h"
#include "rules/floors/dungeon_data.h"

namespace cinder {
namespace {

using testing::SizeIs;

class Party : public DungeonTest {
protected:
    static float Thirst() { return GameManager::HeroRecord().GetSurvival(SurvivalStatus::Thirst); }
    // Works only while thirst started at 100 and nothing but steps has lowered it. At 0.5 a step,
    // a thirst of 98 gives 2 / 0.5 = 4 steps. Rounding takes up the small errors of the float
    // sums.
    static int StepsPaidFor() {
        return static_cast<int>(std::lround((100 - Thirst()) / Map().DungeonParams().Thirst()));
    }

    void ExpectViewOnRecord() {
        const Object& party = game.Find("Party");
        // A cell's y is the scene's z, and directions count quarter turns, so east, 1, is 90
        // degrees.
        EXPECT_EQ(party.position, Vec3(PartyCell().x, 0, PartyCell().y));
        EXPECT_EQ(party.rotation.y, static_cast<float>(ToInt(Facing())) * 90);
    }
};

TEST_F(Party, WalksOnWhileForwardIsHeldAndPaysForEachCell) {
    Draw("# . . . . @");
    Enter();
    // Four steps of a third of a second each leave no time for a halt between them.
    game.HoldKey(Key::Up, 1.4f);
    ExpectViewOnRecord();
    EXPECT_EQ(PartyCell(), (Cell{0, 4}));
    EXPECT_EQ(StepsPaidFor(), 4);

    // The wall ahead stops the first press, which costs nothing. The second goes one cell back
    // without turning and is paid for like any step, which makes five.
    Move(Key::Up);
    Move(Key::Down);
    EXPECT_EQ(PartyCell(), (Cell{0, 3}));
    EXPECT_EQ(Facing(), DirectionCode::North);
    EXPECT_EQ(StepsPaidFor(), 5);
}

TEST_F(Party, TurnsRoundBothWaysAndIgnoresADiagonal) {
    Draw(". @");
    Enter();
    Move(Key::Left);
    EXPECT_EQ(Facing(), DirectionCode::West);
    ExpectViewOnRecord();
    Move(Key::Right);
    EXPECT_EQ(Facing(), DirectionCode::North);

    // This drag goes as far across as up, so it is neither a step nor a turn, although the cell
    // ahead is free.
    game.Drag({400, 900}, {700, 1200}, 0);
    game.Wait(1);
    EXPECT_EQ(PartyCell(), (Cell{0, 0}));
    EXPECT_EQ(Facing(), DirectionCode::North);
}

TEST_F(Party, ASlantedDragMovesTheViewByWholeStepsAndTurns) {
    Draw(". . @");
    Enter();
    const auto drag = [&](Vec2 by) {
        game.PointerDown({500, 900});
        game.PointerMove(Vec2(500, 900) + by);
        game.PointerUp();
    };
    // The pointer is lifted at once, yet the step runs to its end. With 80 across and 60 up the
    // drag still counts as forward, while 110 across and 45 up is a turn.
    drag({80, 60});
    game.Wait(0.25f);
    EXPECT_NEAR(game.Find("Party").position.z, 0.8f, 0.1f);
    game.Wait(0.5f);
    EXPECT_EQ(PartyCell(), (Cell{0, 1}));

    drag({110, 45});
    game.Wait(0.6f);
    EXPECT_EQ(Facing(), DirectionCode::East);
    ExpectViewOnRecord();
}

TEST_F(Party, ADoorOpensOnlyToAFreshPressAndCostsNothing) {
    Draw(". M + . @");
    Enter();
    game.HoldKey(Key::Up, 2);
    EXPECT_EQ(PartyCell(), (Cell{0, 1}));

    // A frame passes with the key up, so that the next press counts as a fresh one.
    game.Step();
    Move(Key::Up);
    // The door at y 2 is passed in one go, from y 1 to y 3. Only the step before it has been paid
    // for.
    EXPECT_EQ(PartyCell(), (Cell{0, 3}));
    EXPECT_EQ(StepsPaidFor(), 1);
    EXPECT_FALSE(GameManager::Instance().IsChangingScene()) << "a door passage meets no monster";
    EXPECT_TRUE(game.HasPlayed("effects/door_close"));

    Move(Key::Down);
    EXPECT_EQ(PartyCell(), (Cell{0, 3})) << "nobody backs through a door";
    Move(Key::Up);
    EXPECT_EQ(PartyCell(), (Cell{0, 4}));
    ExpectViewOnRecord();
}

TEST_F(Party, ADoorWithAWallBehindItStaysShut) {
    Draw("#. +. @.");
    Enter();
    Move(Key::Up);
    EXPECT_EQ(PartyCell(), (Cell{0, 0}));
    // The turn shows that the party still takes input after the door has refused it.
    Move(Key::Right);
    EXPECT_EQ(Facing(), DirectionCode::East);
}

TEST_F(Party, KneelsAtABonfireAndGetsUpAgain) {
    Draw("* @ .");
    Enter();
    Move(Key::Up);
    game.WaitUntilTappable("BonfireWindow/CloseButton");
    EXPECT_FALSE(game.IsShown("ExamineButton"));
    Map().SetGridActive({0, 2}, false);
    EXPECT_FALSE(game.IsShown("Bonfire_0-2/Active"));
    EXPECT_TRUE(game.IsShown("Grid_0-2/Spent"));

    game.Tap("BonfireWindow/CloseButton");
    // The examine button was hidden while the party knelt, so its return tells that the party can
    // walk again.
    game.WaitUntilShown("ExamineButton");
    Move(Key::Down);
    EXPECT_EQ(PartyCell(), (Cell{0, 0}));
}

TEST_F(Party, AStepTowardsMonstersStartsTheirBattleWithoutMoving) {
    Draw("M @");
    Enter();
    game.PressKey(Key::Up);
    EXPECT_TRUE(GameManager::Instance().IsChangingScene());
    EXPECT_EQ(PartyCell(), (Cell{0, 0}));
    ASSERT_TRUE(GameManager::BattleRecord());
    EXPECT_THAT(GameManager::BattleRecord()->EnemyList(), SizeIs(1));
    EXPECT_FALSE(GameManager::BattleRecord()->IsLastBattle());

    // Clearing the battle record also takes the beaten monsters off their cell.
    GameManager::PlayRecord().ResetBattleRecord();
    EXPECT_FALSE(Map().GetGridEnemyList({0, 1}));
}

TEST_F(Party, FindsTheLastBattlesLootMergedByKind) {
    Draw("@");
    const ItemList drops{MakeItem("Hide"), MakeItem("Fang"), MakeItem("Hide")};
    for (const ItemPtr& drop : drops) Team().AddRewardItem(drop);
    Enter();
    EXPECT_TRUE(game.IsShown("RewardWindow"));
    // The second hide is added to the first one's stack, which the test can see because it shares
    // the items with the team.
    EXPECT_EQ(drops[0]->Stack(), 2);
    EXPECT_EQ(drops[1]->Stack(), 1);
    EXPECT_TRUE(Team().RewardRecords().empty());
}

TEST_F(Party, CarriesItsTorchIntoTheSceneUntilItBurnsOut) {
    Draw(". . @");
    GameManager::HeroRecord().AddCondition("Torch", 2);
    Enter();
    const Light& lantern = *game.Find("Party/Lantern").GetComponent<Light>();
    EXPECT_EQ(lantern.Range, 3);
    EXPECT_TRUE(game.VolumeOf("effects/torch_loop"));
    // The torch was given two steps. The second uses it up, which shortens the light from 3 to 2
    // and ends the loop's sound.
    Move(Key::Up, 2);
    EXPECT_EQ(lantern.Range, 2);
    EXPECT_FALSE(game.VolumeOf("effects/torch_loop"));
}

TEST_F(Party, FallsWhenANeedKillsItAndTakesNoMoreInput) {
    Draw(". . @");
    // With thirst already this low the first step is the last, so the second press and the
    // inventory key do nothing.
    GameManager::HeroRecord().SurvivalStatus()[ToInt(SurvivalStatus::Thirst)] = -100;
    Enter();
    Move(Key::Up, 2);
    game.PressKey(Key::I);
    EXPECT_EQ(PartyCell(), (Cell{0, 1}));
    EXPECT_FALSE(game.IsShown("InventoryWindow") || game.IsShown("ExamineButton"));
    game.WaitUntilShown("GameOver");
    EXPECT_TRUE(game.HasPlayed("effects/die1") && game.HasPlayed("effects/die2"));
}

}  // namespace
}  // namespace cinder

/*
 * Checks the map overlay: which cells it shows, how a goal is chosen on it, and how the automatic
 * walk to that goal runs, pauses or is refused. Cells are looked up by names of the form Grid_x-y,
 * with y counted from the bottom row of the picture. Tests that choose goals mark the floor as
 * explored before they enter and open the map.
 */
#include <glm/geometric.hpp>

#include "dungeon_test.h"
#include "engine/render/gl.h"
#include "engine/ui/geometry.h"
#include "rules/floors/dungeon_data.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using testing::HasSubstr;

class MapOverlay : public DungeonTest {
protected:
    static void ExploreAll() {
        for (int x = 0; x < Map().width(); ++x) {
            for (int y = 0; y < Map().height(); ++y) Map().SetMapping({x, y});
        }
    }

    void OpenMap() {
        game.Tap("MapButton");
        game.Wait(0.3f);
    }
};

TEST_F(MapOverlay, ShowsWhatThePartyHasSeenAndKeepsItInTheMiddle) {
    // The party starts at (1, 1) and sees one cell ahead, so (1, 2) is drawn and (1, 3) is not.
    // Two steps later it stands on the ladder at (1, 3), next to the monster.
    Draw("#M# #.# #.# #@# ###");
    Map().SetGridLadderNo({1, 3}, 1, LadderRecord(1));
    Enter();
    EXPECT_TRUE(game.IsShown("Grid_1-2/EdgeE") && !game.IsShown("Grid_1-2/EdgeN"));
    EXPECT_FALSE(game.IsShown("Grid_1-3"));

    Move(Key::Up, 2);
    EXPECT_EQ(game.TextOf("Grid_1-3"), "2");
    EXPECT_TRUE(game.IsShown("Grid_1-4/Enemy"));
    for (const char* centred : {"PartyMark", "Grid_1-3"}) {
        EXPECT_LT(glm::distance(ScreenRect(game.Find(centred)).Center(), ScreenRect(game.Find("MapFrame")).Center()),
                  0.01f);
    }
}

TEST_F(MapOverlay, AFullyShownFloorStaysShownWhenItIsRedrawn) {
    DungeonData::Replace({}, Sheet("ID,A,Floor,Size,MaxWeight,Mapped\nDungeon01,TRUE,1,9,M,TRUE"));
    Draw(". * . . @");
    Enter();
    // Putting out the fire redraws the map. The cell beyond it must still be shown, though the
    // party has not moved from (0, 0).
    Map().SetGridActive({0, 3}, false);
    EXPECT_TRUE(game.IsShown("Grid_0-4") && game.IsShown("Grid_0-3/Spent"));
}

TEST_F(MapOverlay, WalksToTheChosenCellThroughADoor) {
    // The way leads from (1, 1) up to y 3, east through the door at (3, 3) and down to (5, 1).
    Draw("####### #..+..# #.###.# #@###.# #######");
    ExploreAll();
    Enter();
    OpenMap();
    game.Tap("Grid_3-3");
    EXPECT_FALSE(game.IsShown("GoalMark")) << "a known door is no goal";
    game.Tap("Grid_5-1");
    EXPECT_TRUE(game.IsShown("GoalMark"));
    game.Tap("AutoMoveButton");
    game.WaitUntil(
        [&] { return !DungeonDirector::Instance().IsAutoMove() && !PlayerController::Instance().IsMoving(); }, 4);

    EXPECT_EQ(PartyCell(), (Cell{5, 1}));
    EXPECT_FALSE(game.IsShown("GoalMark") || game.IsShown("AutoMoveButton"));
}

TEST_F(MapOverlay, SteeringPausesTheWalkButAWindowForgetsItsGoal) {
    Draw(". . . . . . . . . . . . @");
    ExploreAll();
    Enter();
    OpenMap();
    game.Tap("Grid_0-12");
    game.Tap("AutoMoveButton");
    game.Wait(0.3f);
    game.PressKey(Key::Left);
    game.Wait(1);
    const Cell paused = PartyCell();
    EXPECT_LT(paused.y, 5);

    // The steering only paused the walk, so T takes it up again towards the goal that was kept.
    game.PressKey(Key::T);
    game.Wait(0.6f);
    EXPECT_GT(PartyCell().y, paused.y);
    game.PressKey(Key::Escape);
    EXPECT_TRUE(game.IsShown("SettingsWindow"));
    EXPECT_EQ(DungeonDirector::Instance().AutoMovePos(), NO_CELL);
}

TEST_F(MapOverlay, SaysWhyAWalkCannotStart) {
    Draw("@#.");
    ExploreAll();
    Enter();
    OpenMap();
    // The first round has no goal yet. Its last tap chooses (2, 0), which lies behind the wall, so
    // the second round finds no path.
    for (const char* reason : {"SetGoal", "NoPath"}) {
        game.Tap("AutoMoveButton");
        game.Wait(0.3f);
        EXPECT_THAT(game.TextOf("Dialog"), HasSubstr(Localized(reason)));
        game.TapAt({540, 960});
        game.WaitUntilGone("Dialog");
        game.Tap("Grid_2-0");
    }
    game.Tap("CancelAutoMoveButton");
    EXPECT_FALSE(game.IsShown("GoalMark"));

    game.PressKey(Key::Escape);
    game.Wait(0.3f);
    EXPECT_FALSE(game.IsShown("AutoMoveButton") || game.IsShown("SettingsWindow"));
}

TEST_F(MapOverlay, DrawsAWholeLargeFloorInFewCalls) {
    GoDownTo(17);
    Team().SetRootEventCode(RootEventCode::C);
    Enter();
    ExploreAll();
    // The scene is entered a second time so that it starts with every cell already explored.
    Enter();
    OpenMap();
    const TempFolder folder;
    game.SavePng(folder.Path() + "/map.png");
    // The lower bound makes sure that a frame was drawn at all.
    EXPECT_THAT(RenderStats::drawCalls, testing::AllOf(testing::Gt(0), testing::Le(60)));
}

}  // namespace
}  // namespace cinder

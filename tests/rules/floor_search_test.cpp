/*
 * Draws small maps as text and checks three readings of them: the next action of the automatic
 * walk, the area a party can reach, and the kind of place a cell is, judged by its surroundings.
 * Sketch turns a picture into a MapRecord with a start and a goal, and each test runs a table of
 * pictures against expected answers. Unexplored floor stops the walk but not the area.
 */
#include "engine/base/strings.h"
#include "rules/floors/auto_move.h"
#include "rules/floors/cell_shapes.h"
#include "rules/floors/walkable_area.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

// A map drawn north first, its rows parted by spaces: # wall, S secret wall, + door, * bonfire, ? unexplored floor,
// @ the start and G a goal.
struct Sketch {
    MapRecord map;
    Cell goal;

    explicit Sketch(std::string_view picture) {
        const std::vector<std::string> rows = Split(picture, " ");
        map = MapRecord("Sketch", static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < map.height(); ++y) {
            // Row 0 of the map is the south while the picture starts in the north, so rows are
            // taken from the end: "G @" puts the goal at {0, 1} and the start at {0, 0}.
            for (int x = 0; x < map.width(); ++x) Draw({x, y}, rows[map.height() - 1 - y][x]);
        }
    }

    void Draw(Cell cell, char sign) {
        const GridCode code = sign == '#'   ? GridCode::MazeWall
                              : sign == 'S' ? GridCode::SecretWall
                              : sign == '+' ? GridCode::Door
                              : sign == '*' ? GridCode::BonFire
                                            : GridCode::MazeFloor;
        map.SetGridRecord(cell, code, DirectionCode::None, true);
        map.GetGridRecord(cell)->SetIsMapping(sign != '?');
        if (sign == '@') map.StartPosition = cell;
        if (sign == 'G') goal = cell;
    }
};

using FloorSearch = RulesTest;

TEST_F(FloorSearch, TheAutomaticWalkTakesTheFewestStepsAndTurns) {
    using enum AutoMoveAction;
    NewGame();
    // The party faces north.
    const std::pair<const char*, AutoMoveAction> cases[] = {
        {"G @", Move},
        {"@G", TurnRight},
        {"@ G", TurnLeft},           // an about-turn starts to the left
        {".G @.", Move},             // a step first saves a turn
        {".G. .#. .@.", TurnLeft},   // both ways round are as long
        {".G. #*. .@.", TurnRight},  // not through a fire
        {"G + @", Move},
        {"G # @", NoPath},
        {"G ? @", NoPath},
    };
    // In ".G @." the goal is one north and one east: stepping first costs one turn, turning first
    // costs two, so Move wins.
    for (const auto& [picture, action] : cases) {
        const Sketch sketch(picture);
        EXPECT_EQ(NameOf(AutoMove::GetNextAction(sketch.map, sketch.map.StartPosition, 0, sketch.goal)), NameOf(action))
            << picture;
    }
    EXPECT_EQ(AutoMove::GetNextAction(Sketch("@").map, {0, 0}, 2, {0, 0}), AlreadyAtGoal);
}

TEST_F(FloorSearch, ThePartyGetsWhereItCouldReallyWalk) {
    const std::pair<const char*, bool> cases[] = {
        {"@?+G", true},
        {"@*G", false},
        {"@SG", false},
        {"#G# @+#", false},  // nobody stands in a doorway, so nobody turns in one
    };
    // In "#G# @+#" the door is entered going east and the goal lies north of it, so the area has
    // to end at the door.
    for (const auto& [picture, isReached] : cases) {
        const Sketch sketch(picture);
        EXPECT_EQ(WalkableArea(sketch.map, NO_CELL).Contains(sketch.goal), isReached) << picture;
    }

    // The second argument is a cell that the area may touch but not pass, so {3, 0} behind it
    // stays out of reach.
    const WalkableArea beforeLock(Sketch("@...").map, {2, 0});
    EXPECT_TRUE(beforeLock.Touches({2, 0}));
    EXPECT_FALSE(beforeLock.Touches({3, 0}));
}

TEST_F(FloorSearch, APlaceIsKnownByTheWallsAroundIt) {
    using enum DungeonPlace;
    const std::pair<const char*, std::vector<DungeonPlace>> cases[] = {
        {"### .@. ###", {Corridor}},
        {"#.# #@# #.#", {Corridor}},
        {"#.. #@# #.#", {}},
        {"### #@# ...", {DeadEnd}},
        {"##. #@. ###", {DeadEnd}},
        {".## #@# #.#", {}},
        {"..# .@# ..#", {RoomWall}},
        {"..# .@+ ..#", {}},
        {"### #@. #..", {RoomCorner}},
        {"... .@# .##", {RoomCorner}},
        {"... .@. ...", {RoomCenter, Center}},
        {"SSS .@. ...", {RoomCenter, Center}},
    };
    for (const auto& [picture, places] : cases) {
        // What matches the middle cell stays, in the order of MembersOf, which the expected lists
        // must follow. Diagonal cells matter: ".## #@# #.#" is no dead end because a corner beside
        // its closed end is open.
        std::vector<DungeonPlace> found = MembersOf<DungeonPlace>();
        std::erase_if(found, [&, map = Sketch(picture).map](DungeonPlace place) {
            return place == Anywhere || CountMatchingPlaces(map, {1, 1}, std::array{place}) == 0;
        });
        EXPECT_EQ(found, places) << picture;
    }
    EXPECT_EQ(CountMatchingPlaces(Sketch("### .@. ###").map, {1, 1}, std::array{Anywhere, Corridor, Corridor}), 2);
}

}  // namespace
}  // namespace cinder

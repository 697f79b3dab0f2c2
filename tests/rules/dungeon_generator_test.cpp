/*
 * Builds random floors from small tables over many fixed seeds and checks the maps cell by cell;
 * the last tests cover item drops and drawn layouts. UseFloor fills the shared tables with one
 * floor named Test and its events, and Generate then reads that row, seeds the random numbers and
 * builds the map. Besides returning a map, the generator writes event positions and directions
 * into the current team. Those lists therefore describe the floor generated last, and Generate
 * empties them before each run.
 */
#include "rules/floors/dungeon_generator.h"

#include <map>
#include <set>

#include "engine/base/random.h"
#include "rules/events/event_data.h"
#include "rules/events/root_data.h"
#include "rules/floors/auto_move.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

constexpr int SEEDS = 100;

// Collects column by column, with x outside and y inside. Tests that list cells in order rely on
// this: {1, 1} comes before {2, 0}.
std::vector<Cell> CellsWhere(const MapRecord& map, const std::function<bool(const GridRecord&)>& matches) {
    std::vector<Cell> cells;
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) {
            if (matches(*map.GetGridRecord({x, y}))) cells.push_back({x, y});
        }
    }
    return cells;
}

std::vector<Cell> CellsOf(const MapRecord& map, GridCode code) {
    return CellsWhere(map, [&](const GridRecord& grid) { return grid.GridCode() == code; });
}

// Gives one ID for each entry in list order and ignores stack sizes.
std::vector<std::string> IDsOf(const ItemList& items) {
    std::vector<std::string> ids;
    for (const ItemPtr& item : items) ids.push_back(item->ID);
    return ids;
}

// The most generous arrival: every offer is promised, so a floor made from it has to find room for
// all of them at once.
LadderRecord PromisingAll(int node) {
    LadderRecord ladder;
    ladder.Bonfire = ladder.Workbench = ladder.WaterPlace = ladder.Anvil = true;
    ladder.Forge = ladder.Dummy = ladder.Bed = ladder.Chest = true;
    ladder.Node = node;
    return ladder;
}

class Generator : public RulesTest {
protected:
    Generator() { NewGame(); }

    // Note is to be put into a random room. LockDoor's [-1, -1] is no cell of the map, so its real
    // place is known only once a boss floor has been generated.
    static void UseFloor(int size, bool isBoss = false, int exits = 2) {
        UseTable<DungeonData>("", fmt::format("ID,A,Floor,Boss,Size,Exit,Bon,Wat,Bed,EncountGrid,MaxWeight,Enemy0\n"
                                              "Test,TRUE,0,{},{},{},TRUE,TRUE,TRUE,4,M,CaveRat",
                                              isBoss ? "TRUE" : "FALSE", size, exits));
        UseTable<EventData>(R"([{id: Note, floor: 0, isRandomRoom: true, eventElements: [{eventType: Event}]},
            {id: LockDoor, floor: 0, eventLocation: [-1, -1], eventElements: [{eventType: Event, isPassing: false}]}])");
        // The two rows differ in Root. OtherRoute belongs to a route the new game is not on, so it
        // must not turn up on the map.
        UseTable<RootData>("", "ID,Dungeon,Root,Place\nValve,Test,0,4\nOtherRoute,Test,1,4");
    }

    // The same seed and tables give the same floor. For size 21 the room limits passed are 4 and
    // 6. The result is null if no floor could be made.
    static std::shared_ptr<MapRecord> Generate(uint32_t seed, const LadderRecord& arrival = {}) {
        Random::Seed(seed);
        // Entries left from the previous seed would spoil the counts and the locations the tests
        // read.
        CurrentGame::Team().EventPositions().clear();
        CurrentGame::Team().EventDirections().clear();
        const DungeonParams& row = *DungeonData::Instance().GetDungeonParams("Test");
        const int size = row.MapSize().x;
        const int rooms = DungeonGenerator::MinRoomsFor(size);
        return DungeonGenerator("Test", size, size).GenerateRandomDungeon(rooms, rooms + 2, row.Exit(), arrival);
    }

    // Valid only after Generate, since the generator decides the place. The ID must be in the
    // event table, because the lookup is not checked for null.
    static Cell LocationOf(std::string_view eventID) {
        return EventData::Instance().GetEventParams(eventID)->GetEventLocation();
    }
};

struct FloorKind {
    int size;
    bool isBoss;
};

class EveryFloor : public Generator, public testing::WithParamInterface<FloorKind> {};

// Judged by the automatic walk's search, which shares nothing with the generator's own check.
TEST_P(EveryFloor, CanBeLeftByEachOfItsExits) {
    const auto [size, isBoss] = GetParam();
    // A boss floor gets no ladders; the locked door counts as its way out.
    UseFloor(size, isBoss, isBoss ? 0 : 2);
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        const auto map = Generate(seed, PromisingAll(2));
        ASSERT_TRUE(map) << "seed " << seed;
        // The walk enters only cells the party has seen, so the whole map is marked as seen first.
        // Otherwise the search would fail for want of knowledge and not of a path.
        for (const Cell cell : CellsWhere(*map, [](const GridRecord&) { return true; })) {
            map->GetGridRecord(cell)->SetIsMapping(true);
        }

        const std::vector<Cell> exits = isBoss ? std::vector{LocationOf("LockDoor")} : CellsOf(*map, GridCode::Ladder);
        ASSERT_THAT(exits, SizeIs(isBoss ? 1 : 2)) << "seed " << seed;
        for (const Cell exit : exits) {
            // The first action is enough: a move or a turn is given only when the search has found
            // a way to the exit.
            const AutoMoveAction way = AutoMove::GetNextAction(*map, map->StartPosition, 0, exit);
            ASSERT_THAT(way, testing::AnyOf(AutoMoveAction::Move, AutoMoveAction::TurnLeft, AutoMoveAction::TurnRight))
                << "seed " << seed;
        }
        // Note is recorded on each floor, and a boss floor adds LockDoor, which makes two.
        ASSERT_THAT(CurrentGame::Team().EventPositions(), SizeIs(isBoss ? 2 : 1)) << "seed " << seed;
        ASSERT_THAT(CurrentGame::Team().EventDirections(), SizeIs(1)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryFloor,
                         testing::Values(FloorKind{13, false}, FloorKind{15, false}, FloorKind{17, false},
                                         FloorKind{19, false}, FloorKind{21, false}, FloorKind{21, true}),
                         [](const auto& kind) {
                             // Size 21 occurs twice, and test names must be unique, so the prefix
                             // tells Size21 from Boss21.
                             return fmt::format("{}{}", kind.param.isBoss ? "Boss" : "Size", kind.param.size);
                         });

TEST_F(Generator, ReportsAFloorThatCannotBeMadeAndLeavesTheRunAlone) {
    UseFloor(13);
    // Calls the generator directly, because Generate would take the size 13 from the table. A 5 by
    // 5 grid has no room for a floor, so the result is null, with one complaint and no event
    // entries left in the team.
    EXPECT_FALSE(DungeonGenerator("Test", 5, 5).GenerateRandomDungeon(1, 3, 2, {}));
    EXPECT_THAT(complaints, Contains(HasSubstr("cannot be generated")));
    EXPECT_THAT(CurrentGame::Team().EventPositions(), IsEmpty());
    EXPECT_THAT(CurrentGame::Team().EventDirections(), IsEmpty());
}

TEST_F(Generator, RoundsHalfARoomToTheEvenCount) {
    // The pairs agree with a sixth of the width, rounded half to even: 15 / 6 = 2.5 and 27 / 6 =
    // 4.5 go down to 2 and 4, while 21 / 6 = 3.5 goes up to 4.
    for (const auto& [width, rooms] : {std::pair{13, 2}, {15, 2}, {17, 3}, {21, 4}, {27, 4}}) {
        EXPECT_EQ(DungeonGenerator::MinRoomsFor(width), rooms) << width;
    }
}

TEST_F(Generator, WallsTheRimAndGivesEachDoorAWayThrough) {
    UseFloor(17);
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        const auto map = Generate(seed);
        for (const Cell cell : CellsWhere(*map, [](const GridRecord& grid) { return !IsWall(grid.GridCode()); })) {
            // With size 17 the cells run from 0 to 16, so open cells must stay within 1 to 15.
            ASSERT_TRUE(cell.x > 0 && cell.y > 0 && cell.x < 16 && cell.y < 16) << "seed " << seed;
        }
        ASSERT_THAT(CellsOf(*map, GridCode::Door), SizeIs(AllOf(Ge(1), Le(4))));
        for (const Cell door : CellsOf(*map, GridCode::Door)) {
            // The eight neighbours are listed in a circle, so entries 0 and 4 face each other, as
            // do 2 and 6. A proper door has walls on one of these pairs and openings on the other.
            const auto wall = map->GetIsAroundWall(door);
            ASSERT_TRUE(wall[0] == wall[4] && wall[2] == wall[6] && wall[0] != wall[2]) << "seed " << seed;
        }
    }
}

TEST_F(Generator, LocksTheBossRoomWithOneDoor) {
    UseFloor(21, true, 0);
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        const auto map = Generate(seed, PromisingAll(2));
        ASSERT_THAT(CellsOf(*map, GridCode::SecretFloor), SizeIs(9));
        ASSERT_THAT(CellsOf(*map, GridCode::SecretWall), SizeIs(10));
        // The door is the one cell with the code None: the generator leaves it to the LockDoor
        // event, which must lie exactly there.
        ASSERT_THAT(CellsOf(*map, GridCode::None), ElementsAre(LocationOf("LockDoor")));
    }
}

TEST_F(Generator, KeepsWhatTheArrivalLadderPromised) {
    UseFloor(21);
    // The largest number of each kind that a floor may hold. The final comparison works both ways:
    // no seed may exceed a number, and some seed must reach it.
    const std::map<GridCode, size_t> most{{GridCode::Water, 2}, {GridCode::WorkBench, 2}, {GridCode::Anvil, 2},
                                          {GridCode::Forge, 1}, {GridCode::Dummy, 2},     {GridCode::Bed, 2},
                                          {GridCode::Chest, 1}, {GridCode::RootEvent, 1}};
    std::map<GridCode, size_t> seen;
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        SCOPED_TRACE(seed);
        const auto map = Generate(seed, PromisingAll(2));
        for (const auto& [code, count] : most) {
            seen[code] = std::max(seen[code], CellsOf(*map, code).size());
            for (const Cell cell : CellsOf(*map, code)) {
                // The stored direction of a furnished cell points at the wall it stands against,
                // so one step that way must hit a wall.
                ASSERT_TRUE(map->GetIsWall(cell + StepTowards(map->GetGridDirection(cell)))) << NameOf(code);
            }
        }
        // A promised fire is already burning. Without a promise the fires are cold, as a later
        // test shows.
        for (const Cell fire : CellsOf(*map, GridCode::BonFire)) ASSERT_TRUE(map->GetGridActive(fire));
        for (const Cell chest : CellsOf(*map, GridCode::Chest)) {
            ASSERT_THAT(*map->GetDropItems(chest), SizeIs(AllOf(Ge(2), Le(4))));
        }
        // Valve is the row for the current route.
        for (const Cell cell : CellsOf(*map, GridCode::RootEvent)) ASSERT_EQ(map->GetRootEventID(cell), "Valve");
        ASSERT_THAT(CellsOf(*map, GridCode::Junk), SizeIs(5));
        ASSERT_THAT(CellsOf(*map, GridCode::Grass), SizeIs(2));
        ASSERT_THAT(CellsOf(*map, GridCode::Ore), SizeIs(3));
        // Anything else on a story event's cell would be hidden by it.
        ASSERT_THAT(map->GetGridCode(LocationOf("Note")),
                    testing::AnyOf(GridCode::RoomFloor, GridCode::MazeFloor, GridCode::Wall));
    }
    EXPECT_EQ(seen, most);
}

TEST_F(Generator, GivesColdFiresAndALittleJunkWhereNothingWasPromised) {
    UseFloor(21);
    const auto map = Generate(1);
    // The multiset sorts by enum value, so the expected list follows the order of GridCode and not
    // the places on the map. The filter uses that order too: codes above Ladder count as contents.
    std::multiset<GridCode> content;
    for (const Cell cell :
         CellsWhere(*map, [](const GridRecord& grid) { return grid.GridCode() > GridCode::Ladder; })) {
        content.insert(map->GetGridCode(cell));
    }
    EXPECT_THAT(content,
                ElementsAre(GridCode::BonFire, GridCode::BonFire, GridCode::Junk, GridCode::Junk, GridCode::RootEvent));
    for (const Cell fire : CellsOf(*map, GridCode::BonFire)) EXPECT_FALSE(map->GetGridActive(fire));
}

TEST_F(Generator, DealsEachOfferToOneLadderInTurn) {
    UseFloor(15);
    std::set<int> richness;
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        const auto map = Generate(seed);
        const LadderRecord& first = map->NextLadderRecords()[0];
        const LadderRecord& second = map->NextLadderRecords()[1];
        // The floor row has three offers switched on: fire, water and bed. Dealt in turn they
        // split 2 to 1, so no offer goes to both ladders and the first one gets two.
        ASSERT_TRUE(first.Bonfire != second.Bonfire && first.WaterPlace != second.WaterPlace &&
                    first.Bed != second.Bed);
        ASSERT_EQ(first.Bonfire + first.WaterPlace + first.Bed, 2);
        // The row has no forge to offer, so neither ladder may promise one.
        ASSERT_FALSE(first.Forge || second.Forge);
        // The floor has two exits, so the third slot stays unused and keeps the number -1.
        ASSERT_EQ(map->NextLadderRecords()[2].LadderNo, -1);
        richness.insert(second.Node);
    }
    EXPECT_THAT(richness, ElementsAre(0, 1, 2));
}

TEST_F(Generator, SpreadsMonstersOverTheCorridors) {
    UseFloor(21);
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        const auto map = Generate(seed);
        const std::vector<Cell> groups =
            CellsWhere(*map, [](const GridRecord& grid) { return grid.EnemyList.has_value(); });
        // Matches the EncountGrid of 4 in the floor row.
        ASSERT_THAT(groups, SizeIs(4));
        for (const Cell group : groups) {
            ASSERT_TRUE(map->GetGridCode(group) == GridCode::MazeFloor && group != map->StartPosition);
            for (const Cell other : groups) {
                const Cell gap = group - other;
                // Compares squares to avoid a root: groups must be more than 5 cells apart. A gap
                // of (3, 4) gives 25 and fails, (4, 4) gives 32 and passes.
                ASSERT_TRUE(group == other || gap.x * gap.x + gap.y * gap.y > 25) << "seed " << seed;
            }
        }
    }
}

TEST_F(Generator, DrawsFindsByWeightWithoutRepeats) {
    UseTable<ItemData>("", R"(ID,Category,Stack,Node,Rnd,FloorMin,FloorMax
                              Rag,Material,9,Junk,1,-1,-1
                              Nail,Material,9,Junk,3,-1,-1
                              Cord,Material,9,Junk,2,-1,-1
                              Weed,Material,9,Grass,0,-1,-1)");
    // The first number is how many to find, the rest are weighted picks counted from 0. With
    // weights 1, 3 and 2, a 3 passes Rag and lands on Nail. Nail then drops out, and among Rag 1
    // and Cord 2 the 1 lands on Cord.
    Draws({2, 3, 1});
    EXPECT_THAT(IDsOf(DungeonGenerator::GetDropItems(GridCode::Junk)), ElementsAre("Nail", "Cord"));
    // One find: 4 passes Rag and Nail, which cover 0 to 3, and lands on Cord.
    Draws({1, 4});
    EXPECT_THAT(IDsOf(DungeonGenerator::GetDropItems(GridCode::Junk)), ElementsAre("Cord"));

    // A second search finds as many again while other kinds last.
    EXPECT_THAT(IDsOf(DungeonGenerator::GetDropItems(GridCode::Junk, {MakeItem("Nail"), MakeItem("Cord")})),
                ElementsAre("Rag"));
    // Weed has the weight 0 and can never be picked, and no item in the table belongs to Chest.
    // Both searches end empty.
    EXPECT_THAT(DungeonGenerator::GetDropItems(GridCode::Grass), IsEmpty());
    EXPECT_THAT(DungeonGenerator::GetDropItems(GridCode::Chest), IsEmpty());
}

TEST_F(Generator, ReadsADrawnFloorFromTheSouthAndFurnishesItOnlyForDevelopers) {
    // The last line of the drawing is y = 0. There "0,1,0" opens x = 0 and x = 2, and "1,0,x"
    // above it opens {1, 1}: 0 is floor and anything else here is wall. The line ends may be of
    // either kind, and the last one adds no row.
    const auto& floors =
        UseTable<DungeonData>(R"([{id: Test, mapStatus: {startPosition: [2, 0], mapFix: "1,0,x\r\n0,1,0\n"}}])");
    // Builds anew on each call, so that a switch thrown between two calls takes effect.
    const auto generate = [&] {
        return DungeonGenerator("Test", 13, 13).GenerateFixDungeon(floors.GetDungeonParams("Test")->MapStatus());
    };
    EXPECT_THAT(CellsOf(*generate(), GridCode::MazeFloor), ElementsAre(Cell{0, 0}, Cell{1, 1}, Cell{2, 0}));
    // Whatever the drawing does not cover is filled with wall up to the full 13 by 13.
    EXPECT_THAT(CellsOf(*generate(), GridCode::MazeWall), SizeIs(13 * 13 - 3));
    EXPECT_EQ(generate()->StartPosition, (Cell{2, 0}));

    Switches("isSecretRoom: true");
    EXPECT_THAT(CellsOf(*generate(), GridCode::Door), ElementsAre(Cell{4, 7}, Cell{8, 7}));
    EXPECT_EQ(generate()->GetGridDirection({11, 6}), DirectionCode::East);
}

}  // namespace
}  // namespace cinder

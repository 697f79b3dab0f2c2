/*
 * Checks the floor table, the enemy groups drawn from it, and the map and event records of a run,
 * without generating random floors. Each fixture loads small tables into the shared data, which
 * the records then consult, so the tables must stand before NewGame and EnterFloor build a run on
 * them. Where chance is involved, Draws lays out the numbers in the order the code will use them.
 * Several tests walk one record through its stages, so their steps depend on the ones before.
 */
#include "engine/scene/component.h"
#include "rules/events/event_data.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/units/enemy_data.h"
#include "support/engine/driver.h"
#include "support/rules/item_printing.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using namespace testing;
using FloorTable = RulesTest;

TEST_F(FloorTable, FindsTheFirstRowByIdOrderAndKeepsDrawnLayouts) {
    const DungeonData& table = UseTable<DungeonData>(R"([{id: F2, mapStatus: {mapFix: "0,1,0\n1,x,,0\n"}}])",
                                                     R"(ID,Floor,A,B,C,Size,MaxWeight,EnemyLevel,Enemy0,Enemy1,Enemy2
        F2,1,false,true,true,3,M
        F1,1,true,true,false,9,4,7,Rat,,Bat)");
    // Both rows serve floor 1 and route B. F1 wins by its ID although F2 comes first in the sheet.
    EXPECT_EQ(table.GetDungeonParams(1, RootEventCode::B)->ID(), "F1");
    EXPECT_EQ(table.GetDungeonParams(1, RootEventCode::C)->ID(), "F2");
    EXPECT_EQ(table.GetDungeonParams(1, RootEventCode::D), nullptr);
    EXPECT_EQ(table.GetDungeonParams(1, RootEventCode::None), nullptr);
    // The empty Enemy1 cell leaves no gap in the list.
    EXPECT_THAT(table.GetDungeonParams("F1")->DungeonEnemy().EnemyIDs(), ElementsAre("Rat", "Bat"));
    // Rows are kept from the bottom of the drawing upwards, with true for floor. The last line
    // "1,x,,0" becomes false, false, true: its empty cell is skipped and does not count as a
    // column.
    EXPECT_THAT(table.GetDungeonParams("F2")->MapStatus().FloorRows(),
                ElementsAre(ElementsAre(false, false, true), ElementsAre(true, false, true)));
}

TEST_F(FloorTable, RefusesAFloorThatCouldNotBeBuiltOrShown) {
    DungeonData& table = UseTable<DungeonData>(R"([{id: Drawn, mapStatus: {mapFix: "0,0,0,0"}}])");
    // Each row breaks one rule and is otherwise acceptable, so it must raise exactly one
    // complaint. 15 fails only because of the boss flag, 3 is narrower than the four columns
    // already drawn, and 5 exits are allowed where 6 are not.
    const std::pair<const char*, const char*> cases[] = {
        {"New,23,1,M,false", "Size"},  {"New,5,1,M,false", "Size"},  {"New,15,1,M,true", "Size"},
        {"Drawn,3,1,M,false", "Size"}, {"New,21,6,M,false", "Exit"}, {"New,21,5,XXL,false", "MaxWeight"}};
    for (const auto& [row, column] : cases) {
        EXPECT_FALSE(table.ImportData(Sheet(fmt::format("ID,Size,Exit,MaxWeight,Boss\n{}", row)))) << row;
        // Taking the complaints out empties the list, so each case is judged by its own.
        EXPECT_THAT(std::exchange(complaints, {}), ElementsAre(HasSubstr(column))) << row;
    }
    // Refused rows leave nothing behind: no New was added, and Drawn did not take over the Exit of
    // 1 from its row.
    EXPECT_THAT(table.DungeonList(), ElementsAre(Pointee(Property(&DungeonParams::Exit, 0))));
}

class EnemyGroups : public RulesTest {
protected:
    EnemyGroups() {
        UseTable<EnemyData>("", "ID,BodySize,IsBoss\n Rat,S\n Wolf,M\n King,S,true\n Mote,0");
        UseTable<DungeonData>("", R"(ID,Size,MaxWeight,Enemy0,Enemy1
            Swarm,9,XL,Rat
            Mixed,9,M,Rat,Wolf
            Motes,9,M,Mote
            Unknown,9,M,Ghost,King)");
        // Drops what loading the tables may have reported, because a later test compares the whole
        // list.
        complaints.clear();
    }

    // Asks for one group per cell. The cells are all alike, as only the members matter here.
    static std::vector<EnemyGroup> GroupsOn(std::string_view floor, int count) {
        std::vector<EnemyGroup> groups;
        for (const auto& group : DungeonData::Instance().GetEnemyEncount(floor, std::vector<Cell>(count))) {
            groups.push_back(group.EnemyIDs);
        }
        return groups;
    }
};

TEST_F(EnemyGroups, GrowWithAChanceThatFallsWithTheBudget) {
    // The chances are 96, then 72 (and a little, in single precision) percent.
    Draws({0, 96, 95, 0, 73, 95, 0, 71, 0, 0, 0, 0, 0, 0});
    // The first 0 settles who leads first. 96 fails the first chance, leaving one Rat. Then 95
    // passes, 0 picks a follower and 73 fails, which makes two. Finally 95 and 71 pass, each with
    // a pick after it, and the zeros carry the group on to five.
    EXPECT_THAT(GroupsOn("Swarm", 3), ElementsAre(SizeIs(1), SizeIs(2), SizeIs(5)));
    EXPECT_TRUE(AllDrawn());
    // A Mote has the body size 0 and uses up no budget, yet the group stops at five.
    EXPECT_THAT(GroupsOn("Motes", 1), ElementsAre(SizeIs(5)));
}

TEST_F(EnemyGroups, LeadersTakeTurnsAndOnlyWhatFitsFollows) {
    Draws({1, 0, 0, 0, 0, 0});
    // The 1 lets the second candidate, Wolf, lead first; Rat and then Wolf again follow in turn. A
    // Wolf fills the M budget alone, while a Rat leaves room for just one more Rat.
    EXPECT_THAT(GroupsOn("Mixed", 3), ElementsAre(EnemyGroup{"Wolf"}, EnemyGroup{"Rat", "Rat"}, EnemyGroup{"Wolf"}));
}

TEST_F(EnemyGroups, AreNoneWithoutCandidatesUnlessTheSwitchNamesThem) {
    EXPECT_THAT(GroupsOn("Unknown", 2), IsEmpty());
    // Ghost is not in the enemy table and King is marked as a boss, so neither can be a candidate
    // and no group is formed.
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("Ghost"), HasSubstr("King")));
    Switches("enemyIDs: [King, Ghost]");
    // The switch overrides the floor's own list and admits even a boss. Ghost, which has no enemy
    // row, is passed over.
    EXPECT_THAT(GroupsOn("Swarm", 2), ElementsAre(EnemyGroup{"King"}, EnemyGroup{"King"}));
}

class FloorMap : public RulesTest {
protected:
    // Dark serves route A unmapped and Lit route B already mapped. Gate runs through its stages by
    // flag, with two elements competing at flag 0. The tables come first because NewGame and
    // EnterFloor build on them.
    FloorMap() {
        UseTable<DungeonData>("", "ID,A,B,Size,MaxWeight,Mapped\n Dark,true,false,9,M,false\n Lit,false,true,9,M,true");
        UseTable<ItemData>("", "ID,Category,Stack,InitBag\n Key,0,5\n Coin,0,5\n Bread,0,5,true\n Salt,0,5,true");
        UseTable<EventData>(R"(
            - id: Gate
              floor: 0
              optionalNumber: 1
              eventLocation: [2, 2]
              eventElements:
                - {flag: 0, eventType: Wall}
                - {flag: 0, eventType: Door, eventItem: Key, isConsumable: true}
                - {flag: 1, eventType: Event, eventItem: Key, isPassing: false}
                - {flag: 2, eventType: Floor}
                - {flag: 3, eventType: Ladder}
            - id: StartBag
              eventRewardIds:
                - {rewardNo: 0, rewardItemIds: [Coin, Coin, Coin, Coin, Coin, Coin, Coin]}
                - {rewardNo: 1, rewardItemIds: [POWERUP, Key]})");
        NewGame();
        EnterFloor();
    }

    static constexpr Cell GATE{2, 2};
    static MapRecord& map() { return CurrentGame::Map(); }
    static EventRecord& events() { return CurrentGame::Events(); }
    static void Put(Cell cell, GridCode code) { map().SetGridRecord(cell, code, DirectionCode::None, true); }
    // Refreshes the map before reading, so the answer reflects the present stage of the event.
    static GridCode GateReads() {
        map().UpdateMapping();
        return map().GetGridCode(GATE);
    }
};

TEST_F(FloorMap, IsWallOutsideAndKnowsItsWallsApart) {
    Put({1, 1}, GridCode::SecretWall);
    Put({5, 5}, GridCode::RoomWall);
    // The map is 9 wide, so x = 8 is the last column and 9 already lies outside.
    EXPECT_EQ(map().GetGridCode({9, 0}), GridCode::Wall);
    EXPECT_EQ(map().GetGridCode({1, 1}, true), GridCode::SecretWall);
    // With the second argument set, a room's wall reads as plain Wall, while a secret wall keeps
    // its own code.
    EXPECT_EQ(map().GetGridCode({5, 5}, true), GridCode::Wall);
    EXPECT_EQ(map().GetGridCode({5, 5}), GridCode::RoomWall);
    // Five neighbours of the corner lie outside and count as walls. The sixth is the secret wall
    // at {1, 1}.
    EXPECT_THAT(map().GetIsAroundWall({0, 0}), ElementsAre(false, true, false, true, true, true, true, true));
}

TEST_F(FloorMap, LetsThePartyOnlyWhereItHasSeen) {
    Put({1, 1}, GridCode::BonFire);
    Put({0, 1}, GridCode::SecretWall);
    map().SetMapping({0, 0});
    EXPECT_TRUE(map().GetIsPass({1, 0}));
    // Barred for four different reasons: not seen yet, taken by a fire, a secret wall, and outside
    // the map.
    for (Cell barred : {Cell{2, 0}, {1, 1}, {0, 1}, {-1, 0}}) EXPECT_FALSE(map().GetIsPass(barred));

    // The new route's row is mapped, but serves only from the next map on.
    CurrentGame::Team().SetRootEventCode(RootEventCode::B);
    EXPECT_FALSE(map().GetIsPass({2, 0}));
    EXPECT_TRUE(EnterFloor().GetIsPass({2, 0}));
}

TEST_F(FloorMap, StartsOnceAndTurnsRound) {
    DungeonRecord& dungeon = CurrentGame::Dungeon();
    EXPECT_TRUE(dungeon.StartDungeon());
    EXPECT_FALSE(dungeon.StartDungeon());
    // A reset undoes the start, and once the floor is entered again it can be started a second
    // time.
    dungeon.ResetDungeon(LadderRecord(1));
    EXPECT_FALSE(dungeon.IsInit());
    EnterFloor();
    EXPECT_TRUE(dungeon.StartDungeon());

    // Directions wrap round at four, below zero as well: -1 becomes 3 and 4 becomes 0.
    for (const auto& [given, facing] : {std::pair{-1, 3}, {4, 0}, {2, 2}}) {
        dungeon.SetCurrentDirection(given);
        EXPECT_EQ(dungeon.CurrentDirection(), facing);
    }
}

TEST_F(FloorMap, ACellFollowsTheStagesOfItsEvent) {
    map().SetMapping(GATE);
    EXPECT_EQ(GateReads(), GridCode::MazeWall);
    for (int i = 0; i < 2; ++i) CurrentGame::Bag().AddInBag(ItemRecord("Key", 1), BagRecord::SILENT);
    // Both elements of flag 0 apply in principle. Holding the Key lets Door take over from Wall.
    EXPECT_EQ(GateReads(), GridCode::Door);

    events().CountEventFlag("Gate");
    EXPECT_EQ(GateReads(), GridCode::Event);
    EXPECT_FALSE(map().GetIsPass(GATE));
    map().SetGridActive(GATE, true);
    // A cell ruled by an event in this stage ignores attempts to switch it on.
    EXPECT_FALSE(map().GetGridActive(GATE));

    events().CountEventFlag("Gate");
    EXPECT_EQ(GateReads(), GridCode::MazeFloor);
    // Only the Door element consumes its item, so one of the two keys remains although the Event
    // stage asked for a Key as well.
    EXPECT_EQ(StacksOf(CurrentGame::Bag().BagSlots()), "Key 1");

    events().CountEventFlag("Gate");
    EXPECT_EQ(GateReads(), GridCode::Ladder);
    // The ladder's number comes from the event's optionalNumber.
    EXPECT_EQ(map().GetGridLadderNo(GATE), 1);
}

TEST_F(FloorMap, AnEventLiesWhereTheGeneratorPutIt) {
    // A position recorded in the team takes precedence over the table's [2, 2], so the old place
    // turns back into plain floor.
    CurrentGame::Team().EventPositions().emplace_back("Gate", Cell{4, 5});
    EXPECT_EQ(GateReads(), GridCode::MazeFloor);
    EXPECT_EQ(map().GetGridEventID({4, 5}), "Gate");
}

TEST_F(FloorMap, SwitchingACellReachesItsObjectAndTheOverlay) {
    struct Flame : Component, ICellSwitch {
        bool isLit = false;
        void SetActiveObject(bool isActive) override { isLit = isActive; }
    };
    Driver engine;
    Flame& flame = Object::Create("Bonfire").AddComponent<Flame>();
    map().SetDungeonObject({3, 4}, &flame.GetObject());
    map().SetGridActive({3, 4}, true);
    EXPECT_TRUE(flame.isLit);
    EXPECT_THAT(links.Take("ShowMapping"), ElementsAre("ShowMapping 3 4"));

    flame.GetObject().Destroy();
    // The step lets the destruction take effect. The map was told of this object, so switching the
    // cell must still work once it is gone.
    engine.Step();
    map().SetGridActive({3, 4}, false);
    EXPECT_FALSE(map().GetGridActive({3, 4}));
}

TEST_F(FloorMap, RewardsAreRolledOnceAndHandedOutInPlace) {
    for (int i = 0; i < 3; ++i) CurrentGame::Play().IncreasePowerup(10);
    events().CountEventFlag("StartBag");
    // Counting the flag of StartBag leaves no status entry behind.
    EXPECT_THAT(events().EventStatuses, IsEmpty());

    Draws({1, 0, 1});
    // Seven Coins with a stack limit of 5 come out as one full stack and two single ones.
    EXPECT_EQ(StacksOf(*events().GetEventRewards("StartBag", 0)), "Coin 5, Coin 1, Coin 1");
    // Removes Key from the list held by the record itself. The next call shows it still missing,
    // so the rewards are not rolled again.
    events().GetEventRewards("StartBag", 1)->pop_back();
    // POWERUP turns into one starting item for each of the three power-ups. The draws 1, 0, 1
    // choose between Bread and Salt: Salt, Bread, Salt.
    EXPECT_EQ(StacksOf(*events().GetEventRewards("StartBag", 1)), "Salt 2, Bread 1");
    EXPECT_EQ(events().GetEventRewards("StartBag", 2), nullptr);
}

TEST_F(FloorMap, TheStartBagIsDifferentInARunAfterAnEnding) {
    EXPECT_EQ(events().GetEventFlag("StartBag"), 0);
    CurrentGame::Play().AddEnding(RootEventCode::C);
    // An ending does not change the run in which it is reached; the new bag comes with the next
    // play record.
    EXPECT_EQ(events().GetEventFlag("StartBag"), 0);
    CurrentGame::Play().InitPlayRecord();
    EXPECT_EQ(events().GetEventFlag("StartBag"), 2);
    EXPECT_EQ(events().GetEventFlag("Gate"), 0);
}

TEST_F(FloorTable, RouteEventsTakeTheSheetsTextsAndKeepTheirObjects) {
    const RootData& table =
        UseTable<RootData>("[{id: Old, eventPrefab: post}]",
                           R"(ID,Dungeon,Root,Select,ChangeRoot,Message1,ButtonA1,ButtonB1,ResultA1,ResultB0,ResultB1
        New,F1,1
        Elsewhere,F1,0
        Old,F1,1,1,4,Go?,yes,no,went,残る,stayed)");
    const auto placed = table.GetRootParamsList("F1", RootEventCode::B, 0);
    // Elsewhere belongs to another route and is left out. Old existed before the sheet was read
    // and keeps its place ahead of New, although its row comes later.
    ASSERT_THAT(placed, ElementsAre(table.GetRootIDParams("Old"), table.GetRootIDParams("New")));

    const RootParams& event = *placed[0];
    EXPECT_EQ(event.EventPrefab(), Prefab("post"));
    // Routes are numbered in order, so Root 1 is B and ChangeRoot 4 is E.
    EXPECT_EQ(event.ChangeRoot(), RootEventCode::E);
    EXPECT_THAT((std::vector{event.GetMessage(2), event.GetSelectA(), event.GetSelectB(), event.GetResultMessage(0),
                             event.GetResultMessage(1)}),
                ElementsAre("Go?", "yes", "no", "went", "stayed"));
    Switches("localizeCode: Japanese");
    // The switch selects the column ending in 0, and without it the text came from the one ending
    // in 1. The event is not reloaded, so the language is chosen at each reading.
    EXPECT_EQ(event.GetResultMessage(1), "残る");
}

}  // namespace
}  // namespace cinder

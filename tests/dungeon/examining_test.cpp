/*
 * Checks what an examination brings about on the party's cell: windows for the objects standing
 * there, story events, route choices, ladders and the last door. The tests swap in small data
 * tables where they need known content, draw a floor, arrange map and team records, and only then
 * enter the scene, which is built from them. After that they steer by keys and taps, and compare
 * windows and page texts with the flags, route and floor that GameManager keeps.
 */
#include "dungeon_test.h"
#include "engine/base/yaml.h"
#include "rules/events/event_data.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_data.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using testing::HasSubstr;

class Examining : public DungeonTest {
protected:
    // The rows are joined with one for the event Nothing into a single YAML list, so they must
    // begin on a new line and share its indent of twelve spaces. That event is the answer when an
    // examination finds nothing else.
    static void UseEvents(const std::string& rows) {
        EventData::Replace(ParseYaml(rows + R"(
            - {id: Nothing, eventElements: [{eventContent: {eventTexts: [{textId: Nothing}]}}]})",
                                     "events"),
                           {});
    }

    // Puts a route event facing north on the party's own cell, with a wall ahead. In its texts
    // <R><R> parts two pages and <c> becomes a comma. The doubled braces leave fmt::format as {0},
    // a place for the route mode's name that is filled when the page is shown.
    static void UseRouteEvent(std::string_view changeRoot) {
        RootData::Replace(
            {}, Sheet(fmt::format("ID,Select,ChangeRoot,LookDown,Message1,ButtonA1,ButtonB1,ResultA1,ResultB1\n"
                                  "Fork,1,{},TRUE,First<R><R>Mind<c> {{0}},Stay<c> then,Go,Stayed,Went",
                                  changeRoot)));
        Draw("# @");
        Map().SetGridRecord({0, 0}, GridCode::RootEvent, DirectionCode::North, true);
        Map().SetRootEventID({0, 0}, "Fork");
    }

    // Taps once to complete the page that is being typed.
    std::string ReadPage() {
        game.Press("NextPage");
        return game.TextOf("Page");
    }

    bool IsLookingDown() { return game.Find("Party").GetComponent<Animator>()->GetBool("Junk"); }
    static int FlagOf(std::string_view id) { return GameManager::EventRecord().GetEventFlag(id); }
};

TEST_F(Examining, TakesAWholeSecondThatNoWindowInterrupts) {
    Draw("@");
    Enter();
    game.KeyDown(Key::Space);
    game.Wait(0.5f);
    EXPECT_NEAR(game.Find("ExamineFill").GetComponent<Image>()->FillAmount, 0.5f, 0.05f);
    game.Wait(0.4f);
    game.KeyUp(Key::Space);
    // The first try was let go after 0.9 seconds and this one lasts 0.9 again. No window after 1.8
    // seconds in all means that a release starts the count afresh.
    game.HoldKey(Key::Space, 0.9f);
    EXPECT_FALSE(game.IsShown("EventWindow") || game.IsShown("ExamineRing"));

    // Escape opens the settings in the middle of the hold. The key stays down for two more
    // seconds, yet nothing is examined.
    game.KeyDown(Key::Space);
    game.PressKey(Key::Escape);
    game.Wait(2);
    game.KeyUp(Key::Space);
    EXPECT_FALSE(game.IsShown("EventWindow"));
    game.Press("SettingsWindow/CloseButton");

    game.HoldKey(Key::Space, 3);
    EXPECT_EQ(game.FindAll("EventWindow").size(), 1);
    EXPECT_EQ(game.TextOf("Page"), Localized("Nothing"));
}

TEST_F(Examining, OpensWhatStandsOnThePartysCell) {
    using enum GridCode;
    struct Case {
        GridCode code;
        bool isFaced;
        bool isActive;
        const char* window;
        const char* text = nullptr;
    };
    // An object is faced when its direction is north, the way the party looks on a drawn floor. A
    // workbench turned east falls through to Nothing, while ore opens even so. An inactive bed or
    // water answers with its own page.
    const Case cases[] = {
        {WorkBench, true, true, "CraftWindow"}, {WorkBench, false, true, "EventWindow", "Nothing"},
        {Forge, true, true, "CraftWindow"},     {Dummy, true, true, "TrainingWindow"},
        {Ore, false, true, "SearchWindow"},     {Chest, true, true, "SearchWindow"},
        {Bed, true, true, "BedWindow"},         {Bed, true, false, "EventWindow", "NoBed"},
        {Anvil, true, true, "CraftWindow"},     {BrewingStand, true, true, "CraftWindow"},
        {Water, true, true, "WaterWindow"},     {Water, true, false, "EventWindow", "NoWater"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(NameOf(each.code));
        Draw("@");
        Map().SetGridRecord({0, 0}, each.code, each.isFaced ? DirectionCode::North : DirectionCode::East,
                            each.isActive);
        Enter();
        Examine();
        EXPECT_TRUE(game.IsShown(each.window));
        EXPECT_EQ(IsLookingDown(), each.code == Ore);
        if (each.text) {
            EXPECT_EQ(ReadPage(), Localized(each.text));
        }
    }

    // The inactive bed gave the page NoBed in the table above. Items dropped on the same cell go
    // before it and open the reward window.
    Map().SetGridRecord({0, 0}, Bed, DirectionCode::North, false);
    Map().SetDropItems({0, 0}, ItemList{MakeItem("Cloth")});
    Enter();
    Examine();
    EXPECT_TRUE(game.IsShown("RewardWindow"));
}

TEST_F(Examining, EventsFireOnlyFromTheirOwnSideAndMoment) {
    Draw(". . @ .");
    // The party starts at y 1, with Behind at 0, Ahead at 2 and Far at 3. Before fires when the
    // party is about to step in and holds it back, After once it has arrived, and AfterSerch on an
    // examination. The second stage of Ahead asks for direction 2, south, so walking north leaves
    // its flag at 1.
    UseEvents(R"(
            - {id: Behind, floor: 1, eventLocation: [0, 0], eventElements: [{eventBoot: Before, eventContent: {updateFlagId: Behind}}]}
            - {id: Ahead, floor: 1, eventLocation: [0, 2], eventElements: [{eventBoot: Before, eventContent: {updateFlagId: Ahead}},
                {flag: 1, direct: 2, eventBoot: Before, eventContent: {updateFlagId: Ahead}}]}
            - {id: Here, floor: 1, eventLocation: [0, 1], eventElements: [{eventBoot: AfterSerch, eventContent: {updateFlagId: Here}}]}
            - {id: Far, floor: 1, eventLocation: [0, 3], eventElements: [{eventBoot: After, eventContent: {updateFlagId: Far}}]})");
    Enter();
    Examine();
    ReadOn();
    EXPECT_EQ(std::pair(FlagOf("Here"), FlagOf("Ahead")), std::pair(1, 0)) << "the party's own cell comes first";

    Move(Key::Down);
    EXPECT_EQ(PartyCell(), (Cell{0, 0})) << "backing in fires nothing";
    Move(Key::Up, 2);
    ReadOn();
    EXPECT_EQ(std::pair(PartyCell(), FlagOf("Ahead")), std::pair(Cell{0, 1}, 1));

    Move(Key::Up, 2);
    ReadOn();
    EXPECT_EQ(PartyCell(), (Cell{0, 3}));
    EXPECT_EQ(std::pair(FlagOf("Ahead"), FlagOf("Far")), std::pair(1, 1));
}

TEST_F(Examining, AnEventsObjectFollowsItsStages) {
    Draw("@");
    UseEvents(R"(
            - id: Box
              floor: 1
              eventRewardIds: [{rewardNo: 0, rewardItemIds: [Cloth]}]
              eventElements:
                - {flag: 0, eventBoot: AfterSerch, eventPrefab: world/chest, parameter: Open, isLookdown: true,
                   eventContent: {eventTexts: [{textId: NoBed, audioClip: effects/chime}, {textId: NoWater}], updateFlagId: Box}}
                - {flag: 1, eventBoot: AfterSerch, eventPrefab: world/chest, parameter: Open, eventContent: {updateFlagId: Box}}
                - {flag: 2, eventBoot: AfterSerch, eventPrefab: world/anvil, eventContent: {updateFlagId: Box, eventRewardNo: 0}})");
    Team().EventDirections().emplace_back("Box", DirectionCode::East);
    Enter();
    const Handle<Animator> lid = Map().GetGridObject({0, 0})->GetComponent<Animator>();

    Examine();
    EXPECT_TRUE(IsLookingDown() && lid->GetBool("Open") && game.HasPlayed("effects/chime"));
    EXPECT_EQ(ReadPage(), Localized("NoBed"));
    game.Tap("NextPage");
    EXPECT_EQ(ReadPage(), Localized("NoWater"));
    EXPECT_EQ(FlagOf("Box"), 0);
    ReadOn();
    // Stages 0 and 1 name the same prefab, so the chest lives on, its handle stays valid and only
    // the lid closes. Stage 2 names another, and the chest gives way to the anvil.
    ASSERT_TRUE(lid);
    EXPECT_FALSE(IsLookingDown() || lid->GetBool("Open") || game.IsShown("RewardWindow"));

    Examine();
    ReadOn();
    EXPECT_FALSE(lid);
    EXPECT_EQ(Map().GetGridObject({0, 0}), &game.Find("Anvil"));
    EXPECT_EQ(game.Find("Anvil").rotation.y, 90);

    // Stage 2 hands out reward 0 and raises the flag to 3. No element has that flag, so the anvil
    // disappears.
    Examine();
    ReadOn();
    EXPECT_TRUE(game.IsShown("RewardWindow"));
    EXPECT_FALSE(game.IsShown("Anvil"));
}

TEST_F(Examining, TheStrongboxStandsOpenWithoutItsPadlockOnceTheKeyHasTurned) {
    GoDownTo(3);
    Team().EventPositions().emplace_back("Strongbox", Cell{0, 0});
    Draw("@");
    GameManager::BagRecord().AddInBag(ItemRecord("RustyKey", 1), 0);
    Enter();
    EXPECT_TRUE(game.IsShown("Strongbox/Box/Padlock"));

    Examine();
    ReadOn();
    game.Press("RewardWindow/CloseButton");
    EXPECT_EQ(FlagOf("Strongbox"), 1);
    EXPECT_FALSE(game.IsShown("Strongbox"));
    EXPECT_TRUE(game.IsShown("OpenedStrongbox"));
}

TEST_F(Examining, ARouteChoiceIsMadeOnce) {
    // Staying is tried first, because going leaves the run on route D and the staying pass expects
    // A. UseRouteEvent lays a fresh event for each pass, as one that has been answered asks no
    // more.
    for (const bool turnsOff : {false, true}) {
        UseRouteEvent("3");
        Enter();
        Examine();
        EXPECT_TRUE(IsLookingDown() && !game.IsShown("RouteWindow"));
        game.Wait(1.5f);
        EXPECT_EQ(game.TextOf("Page"), "First");
        game.Tap("NextPage");
        EXPECT_EQ(ReadPage(), "Mind, " + Localized(fmt::format("RoodMode{}", Team().RootMode())));
        EXPECT_FALSE(game.IsShown("Choices")) << "that touch only completed the last page";
        game.Tap("NextPage");
        EXPECT_EQ(game.TextOf("ChoiceA"), "Stay, then");

        game.Tap(turnsOff ? "ChoiceB" : "ChoiceA");
        EXPECT_EQ(ReadPage(), turnsOff ? "Went" : "Stayed");
        EXPECT_EQ(Team().RootEventCode(), turnsOff ? RootEventCode::D : RootEventCode::A);
        ReadOn();
        EXPECT_FALSE(IsLookingDown());

        Examine();
        ReadOn();
        EXPECT_FALSE(game.IsShown("RouteWindow"));
    }
}

TEST_F(Examining, ARouteEventAsksNothingOnItsOwnRouteAndYieldsToOtherWindows) {
    UseRouteEvent("0");
    Enter();
    Examine();
    ReadOn();
    EXPECT_FALSE(game.IsShown("RouteWindow"));

    // The bag is opened in the gap between the examination and the route window. The window then
    // stays away and the view comes up again.
    Examine();
    game.Tap("BagButton");
    game.Wait(1.5f);
    EXPECT_FALSE(game.IsShown("RouteWindow") || IsLookingDown());
}

TEST_F(Examining, ALadderTellsItsPromisesAndKeepsThem) {
    // Bonfire, bed and node each add an entry to the summary, in that order, and LadderEnd closes
    // it. The forge is left unset, so the map must not show one.
    LadderRecord ladder(1);
    ladder.Bonfire = ladder.Bed = true;
    ladder.Node = 1;
    Draw("@");
    Map().SetGridLadderNo({0, 0}, 1, ladder);
    Enter();
    Examine();
    EXPECT_EQ(game.TextOf("Summary"), fmt::format("{}, {}, {}, {}", Localized("BonfireInfo"), Localized("BedInfo"),
                                                  Localized("JunkInfo_1"), Localized("LadderEnd")));
    const int souls = Team().GetExpectSoul();
    EXPECT_EQ(game.TextOf("Souls/SoulCount"), std::to_string(souls));
    game.Tap("NoButton");
    game.PressKey(Key::M);
    game.Wait(0.3f);
    EXPECT_TRUE(game.IsShown("Ladder1Info/Bed") && !game.IsShown("Ladder1Info/Forge") && !game.IsShown("Ladder0Info"));
    game.PressKey(Key::Escape);
    game.Wait(0.3f);

    Examine();
    // The spot is worked out beforehand, since the first tap may take the button away and the
    // second has to land in the same place.
    const Vec2 yes = game.PointOn(game.Find("YesButton"));
    game.TapAt(yes);
    // An impatient player still goes down only one floor.
    game.TapAt(yes);
    game.PressKey(Key::Space);
    game.Wait(2);
    EXPECT_THAT(game.TextOf("Curtain"), testing::AllOf(testing::Ne(""), testing::Not(HasSubstr("<c>"))));
    WaitForScene();
    EXPECT_EQ(std::pair(Team().Floor(), Team().Soul()), std::pair(2, souls));
    EXPECT_EQ(GameManager::DungeonRecord().PrevLadderRecord(), ladder);
    EXPECT_EQ(Map().DungeonID(), "Dungeon02");
}

class ExaminingInJapanese : public DungeonTest {
protected:
    // The language goes in with the options because the base class builds the game before this
    // constructor's body runs.
    ExaminingInJapanese() : DungeonTest({.engine = {.language = SystemLanguage::Japanese}}) {}
};

TEST_F(ExaminingInJapanese, ALaddersListUsesTheJapaneseComma) {
    LadderRecord ladder(1);
    ladder.Bonfire = ladder.Bed = true;
    Draw("@");
    Map().SetGridLadderNo({0, 0}, 1, ladder);
    Enter();
    Examine();
    EXPECT_EQ(game.TextOf("Summary"), "燃える焚き火、寝床、そして暗闇。");
}

TEST_F(Examining, AfterAnEndingTheStartBagOffersAnotherRoute) {
    GameManager::PlayRecord().AddEnding(RootEventCode::A);
    Enter();
    // No floor is drawn here, so the moves follow the layout the game starts with: a step, a turn
    // to the left and two presses forward.
    Move(Key::Up);
    Move(Key::Left);
    Move(Key::Up, 2);
    // Closing the window without an answer leaves the bag at stage 2, from which an examination
    // offers the routes again. The answer then sets the flag to 1.
    game.Press("RestartBagWindow/CloseButton");
    game.WaitUntilGone("RestartBagWindow");
    EXPECT_EQ(std::pair(FlagOf("StartBag"), Team().RootEventCode()), std::pair(2, RootEventCode::A));

    Examine();
    game.Press("ChoiceB");
    EXPECT_EQ(Team().RootEventCode(), RootEventCode::C);
    ReadOn();
    EXPECT_EQ(FlagOf("StartBag"), 1);
    EXPECT_TRUE(game.IsShown("RewardWindow"));
}

class LastDoor : public DungeonTest {
protected:
    // Turns away once, then opens it. Gives the IDs of what waits behind it.
    EnemyGroup OpenOn(int floor, RootEventCode route) {
        GoDownTo(floor);
        Team().SetRootEventCode(route);
        // The door is an event on the cell ahead, not a door in the picture, so plain floor is
        // drawn there.
        Team().EventPositions() = {{"LockDoor", {0, 1}}};
        Draw(". @");
        Enter();
        Move(Key::Up);
        game.Press("NoButton");
        game.WaitUntilGone("LastDoorWindow");
        Move(Key::Up);
        game.Press("YesButton");
        game.HoldKey(Key::Left, 1.5f);
        EXPECT_EQ(Facing(), DirectionCode::North) << "nothing takes input while the door opens";

        game.WaitUntil([] { return GameManager::Instance().IsChangingScene(); }, 1);
        EXPECT_TRUE(GameManager::BattleRecord()->IsLastBattle());
        EnemyGroup enemies;
        for (const auto& enemy : GameManager::BattleRecord()->EnemyList()) enemies.push_back(enemy->UnitCode());
        return enemies;
    }
};

TEST_F(LastDoor, LeadsToTheFloorsBosses) {
    DungeonData::Replace({}, Sheet("ID,E,Floor,Size,MaxWeight,Boss0,Boss1\nLair,TRUE,12,9,M,SporeMother,SporeCap"));
    EXPECT_THAT(OpenOn(12, RootEventCode::E), testing::ElementsAre("SporeMother", "SporeCap"));
}

TEST_F(LastDoor, AtTheBottomLeadsToTheRunsOwnDragon) {
    // The dragon's number is the run's mode plus one, so mode 0 meets Dragon01.
    EXPECT_THAT(OpenOn(20, RootEventCode::C), testing::ElementsAre(fmt::format("Dragon0{}", Team().RootMode() + 1)));
}

}  // namespace
}  // namespace cinder

/*
 * Checks the record of a running game: what a new run keeps, how battles are set up and ended, how
 * the record is written to JSON and read back, and which damaged copies are found out. The
 * SavedGame fixture loads one-row tables, starts a game and enters its only floor. MidBattleJson
 * then fills the live game and writes it out, and the JSON tests start from that text, using At to
 * reach single nodes by path. Reading can throw DataError, while FindFault judges a record that
 * could be read.
 */
#include <fmt/format.h>

#include "engine/base/json.h"
#include "rules/events/event_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/run/saved_game.h"
#include "rules/sheets/game_data.h"
#include "rules/units/enemy_data.h"
#include "support/rules/item_printing.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using namespace testing;

// A path such as "_teamRecords/0/_floor".
Node& At(Node& root, std::string_view path) {
    // The result refers into root, so assigning to it changes root itself.
    Node* node = &root;
    for (std::string_view step : SplitViews(path, "/")) {
        // Empty steps are skipped, so an empty path yields the root, and paths may be joined from
        // prefixes that end in a slash.
        if (step.empty()) continue;
        // A step into a list is an index and a step into a map is a key. An index past the end or
        // an absent key throws, so a mistyped path cannot pass as a case that changed nothing.
        node = node->IsList() ? &node->AsList().at(*ParseInt(step)) : node->Find(step);
        if (!node) throw std::logic_error(fmt::format("no {} in {}", step, path));
    }
    return *node;
}

class SavedGame : public RulesTest {
protected:
    SavedGame() {
        // Later numbers rest on these rows: the floor has cells 0 to 8 each way, its enemies are
        // level 3, a stack of NapaSolna holds 5, and the event Note is placed on floor 0. The
        // tables must be loaded before the game starts and the floor is entered.
        UseTable<DungeonData>("", "ID,A,Size,MaxWeight,EnemyLevel\n F0,true,9,M,3");
        UseTable<ItemData>("", "ID,Category,Stack,Freshness\n NapaSolna,0,5,9");
        UseTable<EnemyData>("", "ID,BodySize,HP,DealNum,Skill0\n Rat,S,5,1,Punch");
        UseTable<EventData>(R"([{id: Note, floor: 0, eventElements: [{eventType: Event}],
                                 eventRewardIds: [{rewardItemIds: [NapaSolna]}]}])");
        NewGame();
        EnterFloor();
    }

    static PlayRecord& play() { return CurrentGame::Play(); }

    // With something in every kind of record.
    static std::string MidBattleJson() {
        // Lists that would be empty get an entry here, because the tests below address paths such
        // as _eventPositions/0 and EnemyList/0, which must exist. It changes the current game as
        // well as returning its text, so later comparisons with CurrentGame see the same state.
        play().IncreasePowerup(3);
        play().SceneName = SceneName::Battle;
        CurrentGame::Team().EventPositions().emplace_back("Note", Cell{0, 1});
        CurrentGame::Team().EventDirections().emplace_back("Note", DirectionCode::West);
        CurrentGame::Team().AddRewardItem(MakeItem("NapaSolna"));
        CurrentGame::Map().UpdateMapping();
        // Items and monsters go to cell {0, 0}, which is the first value of the first column in
        // the written map.
        CurrentGame::Map().SetDropItems({0, 0}, ItemList{MakeItem("NapaSolna", 2)});
        CurrentGame::Map().SetGridEnemyList({0, 0}, EnemyGroup{"Rat"});
        play().InitBattleRecord({"Rat"}, "F0", {0, 0}, false);
        CurrentGame::Hero().InitBattle();
        // The amount has no exact binary form, so the round trip also shows that a float comes
        // back unchanged.
        CurrentGame::Hero().RecoverySurvive(SurvivalStatus::Hunger, -66.6f, false);
        return ToJson(play());
    }
};

TEST_F(SavedGame, ANewRunKeepsOnlyTheLastingProgress) {
    play().Soul = play().GainSoul = 7;
    play().IncreasePowerup(4);
    play().IncreasePowerup(4);
    // The same ending is added twice: the list must hold it once, while the number checked last in
    // the first group below stands at 2.
    for (int i = 0; i < 2; ++i) play().AddEnding(RootEventCode::B);
    play().InitBattleRecord({"Rat"}, "F0", {}, false);
    CurrentGame::Team().MoveFloor();
    CurrentGame::Bag().RemoveItemInBag("NapaSolna");
    // What the lines above changed falls into two groups. Soul, power-ups and endings outlast the
    // reset; the gain, the floor and the bag start over, and the bag is filled again without a
    // popup.
    play().InitPlayRecord();

    EXPECT_THAT((std::vector{play().Soul, play().GainSoul, play().GetPowerup(4), play().Review}),
                ElementsAre(7, 0, 2, 2));
    EXPECT_THAT(play().EndingList, ElementsAre(RootEventCode::B));
    EXPECT_EQ(CurrentGame::Team().Floor(), 0);
    EXPECT_EQ(CurrentGame::Hero().UnitNumber(), 2);
    EXPECT_EQ(CurrentGame::Hero().GetLP(), 58);
    EXPECT_EQ(StacksOf(CurrentGame::Bag().BagSlots()), "NapaSolna 5");
    EXPECT_THAT(links.Take("SetPopup"), IsEmpty());
    EXPECT_EQ(play().FindFault(), std::nullopt);

    // Even a negative number is carried over as it is and neither clamped nor reset.
    play().Review = -99;
    play().InitPlayRecord();
    EXPECT_EQ(play().Review, -99);
}

TEST_F(SavedGame, ABattleLinesUpAtMostFourKnownMonsters) {
    // Expected places by number of rats. One stands in place 1, two stand apart in 0 and 2, and
    // three or four fill up from 0. The fifth rat finds no place, so the last two rows are equal.
    const std::vector<int> places[] = {{1}, {0, 2}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}};
    // No enemy row has this id, so it takes no place although it stays first in the group
    // throughout.
    EnemyGroup group{"Ghost"};
    for (const std::vector<int>& expected : places) {
        group.push_back("Rat");
        play().InitBattleRecord(group, "F0", {}, false);
        std::vector<int> taken;
        for (const auto& enemy : play().BattleRecord->EnemyList()) taken.push_back(enemy->PositionNo);
        EXPECT_EQ(taken, expected);
    }
    EXPECT_EQ(play().BattleRecord->EnemyList().back()->UnitNumber(), 14);
    // The level comes from the EnemyLevel column of the floor named in the call.
    EXPECT_EQ(play().BattleRecord->EnemyList().back()->Level(), 3);
}

TEST_F(SavedGame, AWinTakesTheGroupOffTheFloorThatItCameFrom) {
    CurrentGame::Map().SetGridEnemyList({2, 3}, EnemyGroup{"Rat"});
    // The order matters: a battle without a floor id leaves the group on the map, so it is still
    // there for the second pass, where the battle names F0 and the win removes it.
    for (const std::string floor : {"", "F0"}) {
        play().InitBattleRecord({"Rat"}, floor, {2, 3}, false);
        play().ResetBattleRecord();
        EXPECT_EQ(CurrentGame::Battle(), nullptr);
        EXPECT_EQ(CurrentGame::Map().GetGridEnemyList({2, 3}).has_value(), floor.empty());
    }
}

TEST_F(SavedGame, ReadsBackEqualUnderTheKeysThatStoredCopiesUse) {
    const std::string json = MidBattleJson();
    const auto copy = FromJson<PlayRecord>(json);
    // Comparing the two texts covers every written field at once, including those without an
    // accessor.
    EXPECT_EQ(ToJson(copy), json);
    EXPECT_EQ(copy.FindFault(), std::nullopt);
    EXPECT_EQ(copy.GetActiveHero(0)->SurvivalStatus(), CurrentGame::Hero().SurvivalStatus());

    // Heroes and enemies share these leading keys, and each kind appends its own after them.
    const std::string unit =
        "_unitCode _unitNumber _unitCategory UnitStatusController _level _lp _stance _specs _bonusPoint _point "
        "_survivalStatus _equipments _deckRecord _dealNum _conditionRecord AttackPhysicaNum ConsumptionSkillNum "
        "DestSkillNum MaterialNumInTurn TargetNo LastAttackID _isDamagedInSkill _isTrapBooted";
    // Keys are compared letter by letter and in written order. Stored copies use exactly these
    // spellings, so a renamed member still has to be written under its key from this list, however
    // odd the key looks.
    const std::pair<const char*, std::string> records[] = {
        {"",
         "PrivacyPolicy Review IsPrologue _sort RecordFloor Soul GainSoul PowerupRecords _walkPoint _teamIndex "
         "_teamRecords _seletTeam SceneName BagRecord DungeonRecord BattleRecord EventRecord _unitIndex "
         "_heroRecords EndingList TutorialList"},
        {"PowerupRecords/0", "No Powerup"},
        {"_teamRecords/0",
         "_teamIndex _floor _moveNum _isHerb _selectHero _rewardRecords _rootEventCode _rootMode _defeatCount _soul "
         "_isDoubleSoul _sumExploration _sumProgress _successExploration _failureExploration _returnExploration "
         "_sumBattle _sumTurn _sumKill _sumSkill _maxDamage _maxDamaged _maxGuard _eventPositions _eventDirections"},
        {"_teamRecords/0/_eventPositions/0", "_id _position"},
        {"_teamRecords/0/_eventDirections/0", "_id _direction"},
        {"BagRecord", "_bagLevel _bagLevel1 _bagLevel2 _bagNumber _bagSlots _freshnessStatuses _bagAchievements"},
        {"BagRecord/_bagSlots/0", "ID _index _stack _freshness _weight"},
        {"BagRecord/_freshnessStatuses/0", "_id _freshness"},
        {"BagRecord/_bagAchievements", "_achievementStatuses"},
        {"DungeonRecord",
         "_isInit _mapRecord _prevLadderRecord _nextLadderRecord _currentGridPosition _currentDirection _isStart"},
        {"DungeonRecord/_mapRecord",
         "_dungeonID StartPosition _width _height _gridRecords roomNum _nextLadderRecords IsLadder0 IsLadder1"},
        {"DungeonRecord/_mapRecord/_gridRecords/columns/0/values/1",
         "_x _y _isMapping _gridCode _eventCode _rootEventID DirectionCode IsActive IsRerolled LadderNo RoomNo "
         "DropItems EnemyList _eventID _eventElement"},
        {"DungeonRecord/_mapRecord/_gridRecords/columns/0/values/1/_eventElement",
         "_flag _direct _eventItem _isConsumable _isPassing _eventPrefab _eventType _eventBoot _eventContent "
         "_eventCanvas _isLookdown _parameter"},
        {"DungeonRecord/_nextLadderRecord", "LadderNo Bonfire Workbench WaterPlace Anvil Forge Dummy Bed Chest Node"},
        {"BattleRecord", "_isInit _dungeonID _dungeonLocation _enemyList _isBattleInit _isDealed _isLastBattle"},
        {"BattleRecord/_enemyList/0", unit + " PositionNo _finishingBlowSkill _finishingBlowEquip _isDefeated"},
        {"EventRecord/EventStatuses/0", "_id _flag _eventRewardRecords"},
        {"EventRecord/EventStatuses/0/_eventRewardRecords/0", "_rewardNo _itemRecords"},
        {"_heroRecords/0", unit + " _infection"},
        {"_heroRecords/0/_deckRecord",
         "_orderCard _orderInstant _attackList _defenseList _skillList DealNum DeckCards DealCards DisCards ConCards"},
        {"_heroRecords/0/_deckRecord/_skillList/0", "_id _order _level"},
        {"_heroRecords/0/_deckRecord/DeckCards/0",
         "_order ID _level _specPower _changeLevel _turningChangeSP _battleChangeSP _isOneShot _isInheritance"},
        {"_heroRecords/0/_conditionRecord", "_conditionStatuses _isSlashDamaged"},
        {"_heroRecords/0/_conditionRecord/_conditionStatuses/0", "ID Power _isBoot"}};
    Node root = ParseJson(json);
    for (const auto& [path, expected] : records) {
        std::vector<std::string> keys;
        for (const Node::Entry& entry : At(root, path).AsMap()) keys.push_back(entry.key);
        EXPECT_EQ(keys, Split(expected, " ")) << path;
    }
}

// JSON has one kind of number, and other tools write a whole one as they please.
TEST_F(SavedGame, AWholeNumberInAnyFormReadsAsItselfAndAFractionStaysAFault) {
    const std::string json = MidBattleJson();
    // The opening quote belongs to the search, since it keeps GainSoul and _soul from matching.
    // The searched text is seven characters long, which is where the value begins, and it runs to
    // the next comma.
    const size_t soulAt = json.find("\"Soul\":");
    ASSERT_NE(soulAt, std::string::npos);
    const size_t valueAt = soulAt + 7;
    const size_t valueEnd = json.find(',', valueAt);
    const auto withSoul = [&](std::string_view number) {
        return json.substr(0, valueAt) + std::string(number) + json.substr(valueEnd);
    };
    // The value 16777217 is one more than 2 to the power 24 and would turn into 16777216 if it
    // passed through a 32-bit float. The last one is the largest 32-bit int.
    const std::pair<const char*, int> wholes[] = {
        {"1.2e1", 12}, {"12.0", 12}, {"1.20E+1", 12},          {"120e-1", 12},
        {"-0.0", 0},   {"0.5e1", 5}, {"16777217.0", 16777217}, {"2.147483647e9", 2147483647}};
    for (const auto& [number, soul] : wholes) {
        const auto copy = FromJson<PlayRecord>(withSoul(number));
        EXPECT_EQ(copy.Soul, soul) << number;
        EXPECT_EQ(copy.FindFault(), std::nullopt) << number;
        // However the number came in, it goes out in plain digits: 1.2e1 is written as 12 and -0.0
        // as 0.
        EXPECT_EQ(ToJson(copy), withSoul(std::to_string(soul))) << "written as today";
    }
    // The first three are fractions, 1.25e1 being 12.5. The others are whole but too large: one
    // past the largest int, past a signed 64-bit number, past a double, and with an exponent that
    // itself overflows 32 bits.
    for (const char* number : {"12.5", "1.25e1", "1e-1", "2.147483648e9", "1e19", "1e400", "-1e999999999999"}) {
        EXPECT_THROW(FromJson<PlayRecord>(withSoul(number)), DataError) << number;
    }
}

TEST_F(SavedGame, OneThatTheGameCouldNotRunOnIsFoundOut) {
    const Node sound = ParseJson(MidBattleJson());
    const std::string map = "DungeonRecord/_mapRecord/";
    const std::string cell = map + "_gridRecords/columns/0/values/0/";
    // Each row holds a path, the JSON put there and the verdict. A part such as "team" or "floor"
    // is what FindFault returns, "unreadable" means that reading threw, and "sound" means that the
    // game can go on. Lists of fixed length, such as _specs and _bagSlots, already fail on
    // reading. Indexes are tried just past their end: team 1 of one, place 4 of 0 to 3, position 9
    // on a floor of nine. A dropped item with an unknown id is accepted, since such items read as
    // empty, but an unknown card, condition or monster is not.
    const std::tuple<std::string, const char*, const char*> damages[] = {
        {"SceneName", "77", "progress"},
        {"PowerupRecords/0/Powerup", "-5", "progress"},
        {"EndingList", "[-1]", "progress"},
        {"TutorialList", "[99]", "progress"},
        {"_teamRecords", "[]", "team"},
        {"_seletTeam", "1", "team"},
        {"_teamRecords/0/_floor", "1", "team"},
        {"_teamRecords/0/_rootEventCode", "1", "team"},
        {"_teamRecords/0/_rootMode", "3", "team"},
        {"_teamRecords/0/_rewardRecords/0", "null", "team"},
        {"_teamRecords/0/_eventDirections/0/_direction", "4", "team"},
        {"_heroRecords/0", "null", "hero"},
        {"_heroRecords/0/_deckRecord/DeckCards/0/ID", R"("Unknown")", "hero"},
        {"_heroRecords/0/_conditionRecord/_conditionStatuses/0/ID", R"("Unknown")", "hero"},
        {"_heroRecords/0/_conditionRecord/_conditionStatuses",
         R"([{"ID":"Guard","Power":1,"_isBoot":false},{"ID":"Guard","Power":1,"_isBoot":false}])", "hero"},
        {"_heroRecords/0/_specs", "[1]", "unreadable"},
        {"_heroRecords/0/_dealNum", "2000000000", "hero"},
        {"_heroRecords/0/_deckRecord/DealNum", "51", "hero"},
        {"_heroRecords/0/_deckRecord/DealNum", "-2", "sound"},
        {"BagRecord", "null", "bag"},
        {"BagRecord/_bagLevel", "-9", "bag"},
        {"BagRecord/_bagSlots", "[]", "unreadable"},
        {"DungeonRecord", "{}", "floor"},
        {"DungeonRecord/_mapRecord", "null", "floor"},
        {"DungeonRecord/_currentGridPosition", "[9, 0]", "floor"},
        {"DungeonRecord/_currentDirection", "4", "floor"},
        {"DungeonRecord/_nextLadderRecord/Node", "2000000000", "floor"},
        {map + "_width", "10", "floor"},
        {map + "_gridRecords/columns/8/values", "[]", "floor"},
        {map + "_nextLadderRecords/4/LadderNo", "5", "floor"},
        {cell + "_x", "50", "floor"},
        {cell + "_gridCode", "14", "floor"},
        {cell + "_gridCode", "40", "floor"},
        {cell + "_gridCode", "91", "floor"},
        {cell + "LadderNo", "5", "floor"},
        {cell + "DropItems/0", "null", "floor"},
        {cell + "EnemyList/0", R"("Unknown")", "floor"},
        {cell + "_eventID", R"("Unknown")", "floor"},
        {"EventRecord/EventStatuses/0/_id", R"("Unknown")", "events"},
        {"EventRecord/EventStatuses/0/_eventRewardRecords/0/_itemRecords", "null", "events"},
        {"BattleRecord/_enemyList/0", "null", "battle"},
        {"BattleRecord/_enemyList/0/_unitCode", R"("Unknown")", "battle"},
        {"BattleRecord/_enemyList/0/PositionNo", "4", "battle"},
        {"BattleRecord/_enemyList/0/_dealNum", "51", "battle"},
        {cell + "DropItems/0/ID", R"("Removed")", "sound"}};
    // The node is written to text and read again, so the damage takes the same way in as a stored
    // game. FindFault returns nothing for a record without a fault.
    const auto verdictOn = [](const Node& game) -> std::string {
        try {
            return FromJson<PlayRecord>(WriteJson(game)).FindFault().value_or("sound");
        } catch (const DataError&) {
            return "unreadable";
        }
    };
    for (const auto& [path, value, verdict] : damages) {
        // Every case damages a fresh copy; otherwise the first fault would hide those of the
        // following rows.
        Node damaged = sound;
        At(damaged, path) = ParseJson(value);
        EXPECT_EQ(verdictOn(damaged), verdict) << path << " = " << value;
    }
}

}  // namespace
}  // namespace cinder

// The generator's content steps: events, fires, facilities, ladders, gathering nodes and monsters.

#include <algorithm>

#include "engine/base/log.h"
#include "rules/events/event_data.h"
#include "rules/events/root_data.h"
#include "rules/floors/cell_shapes.h"
#include "rules/floors/draws.h"
#include "rules/floors/dungeon_data.h"
#include "rules/floors/dungeon_generator.h"
#include "rules/items/item_data.h"
#include "rules/run/current_game.h"

namespace cinder {
namespace {

// Monster groups stand further apart than this.
constexpr int GROUP_DISTANCE = 5;

using Promise = bool LadderRecord::*;

// Pairs each facility with the LadderRecord flag that promises it. As pointers to members the
// flags can be shuffled and dealt out by SetLadder without its knowing which is which.
std::vector<Promise> PromisesOf(const DungeonEnvironment& environment) {
    const std::pair<bool, Promise> offers[] = {
        {environment.Bonfire(), &LadderRecord::Bonfire},  {environment.Workbench(), &LadderRecord::Workbench},
        {environment.Water(), &LadderRecord::WaterPlace}, {environment.Anvil(), &LadderRecord::Anvil},
        {environment.Forge(), &LadderRecord::Forge},      {environment.Dummy(), &LadderRecord::Dummy},
        {environment.Bed(), &LadderRecord::Bed},          {environment.Chest(), &LadderRecord::Chest},
    };
    std::vector<Promise> promises;
    for (const auto& [isOffered, promise] : offers) {
        if (isOffered) promises.push_back(promise);
    }
    return promises;
}

// Junk is the one pool that depends on the current floor. Any other code gives an empty pool, from
// which GetDropItems draws nothing.
ItemList NodePool(GridCode gridCode) {
    const ItemData& items = ItemData::Instance();
    if (gridCode == GridCode::Ore) return items.GetOreList();
    if (gridCode == GridCode::Grass) return items.GetGrassList();
    if (gridCode == GridCode::Junk) return items.GetJunkList(CurrentGame::Team().Floor());
    return {};
}

// The pool's end when it has no weight.
ItemList::iterator DrawByWeight(ItemList& pool) {
    int total = 0;
    for (const auto& item : pool) total += item->ItemParams()->Random();
    int rest = Random::Range(0, total);
    // Takes each weight off the rest until it falls below zero. With weights 3, 1 and 4 and a rest
    // of 3, the first item leaves 0 and the second leaves -1, so the second is drawn. An item of
    // weight 0 cannot push the rest below zero and is never drawn.
    return std::ranges::find_if(pool, [&](const auto& item) { return (rest -= item->ItemParams()->Random()) < 0; });
}

}  // namespace

// Shapes of the maze and centres are looked for on the whole map. The others are looked for in one room that does not
// hold `gridCode` yet, and when that room has none no other is tried.
Cell DungeonGenerator::GetFloorPoint(std::initializer_list<DungeonPlace> places, GridCode gridCode) {
    // One such place in the list is enough to widen the search to the whole map, even for the room
    // shapes listed beside it.
    const bool isWholeMap = std::ranges::any_of(places, [](DungeonPlace place) {
        return place == DungeonPlace::Center || place == DungeonPlace::Corridor || place == DungeonPlace::DeadEnd;
    });
    RoomInfo* room = isWholeMap ? nullptr : PickRoomWithout(gridCode);
    if (!isWholeMap && !room) return NO_CELL;

    std::vector<Cell> candidates;
    for (const Cell cell : (room ? room->Rect : IntRect{1, 1, _width - 1, _height - 1}).Cells()) {
        // A cell goes in as many times as its count of matching places: 0 leaves it out, and 2
        // makes it twice as likely to be picked as a cell that matches once.
        if (IsVacant(cell)) candidates.insert(candidates.end(), CountMatchingPlaces(*_mapRecord, cell, places), cell);
    }
    if (candidates.empty()) return NO_CELL;

    // Noted only once a cell is certain, so a room that had no fitting cell can still be picked
    // for this code later.
    if (room) room->AddGridCode(gridCode);
    return PickAny(candidates);
}

DungeonGenerator::RoomInfo* DungeonGenerator::PickRoomWithout(GridCode gridCode) {
    std::vector<RoomInfo*> rooms;
    for (RoomInfo& room : _roomInfos) {
        // None is never held against a room, so callers that pass it may use the same room again
        // and again. The type test below keeps the secret room out of every draw. The pointer
        // returned points into _roomInfos and holds only until a room is added.
        const bool isTaken = gridCode != GridCode::None && room.IsCode(gridCode);
        if (room.RoomType == RoomType::Room && !isTaken) rooms.push_back(&room);
    }
    return rooms.empty() ? nullptr : PickAny(rooms);
}

// A story event leaves its cell's code alone, yet would hide whatever else were put there.
bool DungeonGenerator::IsVacant(Cell cell) const {
    // Only bare maze and room floor will do, so a cell that SetCell has given to something else is
    // no longer vacant, and the secret room's floor never is. The start must already be known
    // here, or content could land on it.
    const GridCode code = _mapRecord->GetGridCode(cell);
    return (code == GridCode::MazeFloor || code == GridCode::RoomFloor) && cell != _mapRecord->StartPosition &&
           std::ranges::none_of(_eventPositions, [&](const EventPosition& event) { return event.Position() == cell; });
}

std::vector<DirectionCode> DungeonGenerator::GetWallDirect(Cell cell) const {
    std::vector<DirectionCode> directions;
    for (const DirectionCode side :
         {DirectionCode::North, DirectionCode::East, DirectionCode::South, DirectionCode::West}) {
        if (_mapRecord->GetGridCode(cell + StepTowards(side), true) == GridCode::Wall) directions.push_back(side);
    }
    return directions;
}

// None when no side has a wall, as PickAny needs something to pick from.
DirectionCode DungeonGenerator::PickWallDirect(Cell cell) const {
    const std::vector<DirectionCode> directions = GetWallDirect(cell);
    return directions.empty() ? DirectionCode::None : PickAny(directions);
}

void DungeonGenerator::SetRootEvent() {
    const TeamRecord& team = CurrentGame::Team();
    for (const RootParams* event :
         RootData::Instance().GetRootParamsList(_dungeonID, team.RootEventCode(), team.RootMode())) {
        // For a room shape, passing RootEvent sends each event to a room that has none yet.
        const Cell cell = GetFloorPoint({event->EventPlace()}, GridCode::RootEvent);
        // The first event without a cell ends the whole step, so those after it in the list are
        // not tried.
        if (cell == NO_CELL) return;
        SetCell(cell, GridCode::RootEvent, PickWallDirect(cell));
        _mapRecord->SetRootEventID(cell, event->ID());
    }
}

// An event that finds no cell is put off the map, and so does not appear.
void DungeonGenerator::SetEvent() {
    for (const EventParams* event : EventData::Instance().GetEventParamsInDungeon(CurrentGame::Team().Floor())) {
        if (!event->IsRandomRoom()) continue;
        // With None as the code several events may share a room. Their cells still differ, because
        // IsVacant refuses those already in _eventPositions.
        const Cell cell = GetFloorPoint({DungeonPlace::RoomWall}, GridCode::None);
        _eventPositions.emplace_back(event->ID(), cell);
        _eventDirections.emplace_back(event->ID(), PickWallDirect(cell));
    }
}

void DungeonGenerator::SetBonFire(int num, bool isFire) {
    // No more fires than rooms: with 3 rooms and a num of 5, three are tried. The secret room
    // counts as well.
    if (std::ssize(_roomInfos) < num) {
        Log::Warning("焚き火の数が部屋の数より多い");
        num = static_cast<int>(_roomInfos.size());
    }
    for (; num > 0; --num) {
        // Center is looked for on the whole map, so no room is marked and the code passed bars
        // none. Two fires stay off the same cell only because SetCell makes the first one's cell
        // no longer vacant.
        const Cell cell = GetFloorPoint({DungeonPlace::Center}, GridCode::BonFire);
        if (cell == NO_CELL) return Log::Warning("焚き火の場所が見つからない");
        SetCell(cell, GridCode::BonFire, DirectionCode::None, isFire);
    }
}

// Turns what a ladder promised into facilities. The numbers are upper limits: SetFacility draws
// how many to try for. The Bonfire and Chest promises are not read here.
void DungeonGenerator::SetPromisedFacilities(const LadderRecord& ladderRecord) {
    if (ladderRecord.WaterPlace) SetFacility(GridCode::Water, 2);
    if (ladderRecord.Workbench) SetFacility(GridCode::WorkBench, 2);
    if (ladderRecord.Anvil) SetFacility(GridCode::Anvil, 2);
    if (ladderRecord.Forge) SetFacility(GridCode::Forge, 1);
    if (ladderRecord.Dummy) SetFacility(GridCode::Dummy, 2);
    if (ladderRecord.Bed) SetFacility(GridCode::Bed, 2);
}

void DungeonGenerator::SetFacility(GridCode gridCode, int maxNum) {
    for (int count = Random::Range(1, maxNum + 1); count > 0; --count) {
        // Each copy needs a room that does not hold this facility yet, so the count drawn is a
        // ceiling: the step stops early when the rooms run out or the one picked has no fitting
        // cell.
        const Cell cell = GetFloorPoint({DungeonPlace::RoomWall}, gridCode);
        if (cell == NO_CELL) return;
        SetCell(cell, gridCode, PickWallDirect(cell));
    }
}

// The status is the number of chests to try for, each in a room without one; zero or less places
// none.
void DungeonGenerator::SetChest(int status) {
    for (; status > 0; --status) {
        const Cell cell = GetFloorPoint({DungeonPlace::RoomCorner}, GridCode::Chest);
        if (cell == NO_CELL) return;
        SetCell(cell, GridCode::Chest, PickWallDirect(cell));

        ItemList finds;
        for (int count = Random::Range(2, 5); count > 0; --count) {
            // The whole list is fetched again for each find and nothing is taken out of it, so one
            // chest can hold the same item twice. An empty list leaves the chest empty.
            const ItemList pool = ItemData::Instance().GetChestList();
            if (!pool.empty()) finds.push_back(PickAny(pool));
        }
        _mapRecord->SetDropItems(cell, std::move(finds));
    }
}

// Each thing that the floor's row offers is promised by exactly one ladder.
void DungeonGenerator::SetLadder(int exitNum) {
    if (exitNum <= 0) return;
    std::vector<Promise> promises;
    if (_dungeonParams) promises = PromisesOf(_dungeonParams->DungeonEnvironment());
    // Shuffled first, because the dealing below goes strictly by index.
    Shuffle(promises);

    for (int ladderNo = 0; ladderNo < exitNum; ++ladderNo) {
        LadderRecord ladder(ladderNo);
        // Deals the promises out like cards. With 5 promises and 2 exits, ladder 0 gets numbers 0,
        // 2 and 4 and ladder 1 gets 1 and 3. With more exits than promises, the last ladders
        // promise nothing.
        for (size_t k = ladderNo; k < promises.size(); k += exitNum) ladder.*promises[k] = true;

        Cell cell = GetFloorPoint({DungeonPlace::DeadEnd}, GridCode::None);
        if (cell == NO_CELL) cell = GetFloorPoint({DungeonPlace::Corridor}, GridCode::None);
        ladder.Node = Random::Range(0, LadderRecord::NODE_KINDS);
        // Stored even when it is NO_CELL, so that the index in _ladderCells stays equal to the
        // ladder number.
        _ladderCells.push_back(cell);
        if (cell != NO_CELL) _mapRecord->SetGridLadderNo(cell, ladderNo, ladder);
    }
}

void DungeonGenerator::SetNodes(int richness) {
    // A richness of 2 makes five rounds: 5 tries for junk, 2 for grass and 3 for ore. A richness
    // of 0 still tries 3 junk and 1 ore. Taking turns keeps one kind from using up the cells
    // before the others have had a try.
    for (int round = 0; round < richness + 3; ++round) {
        SetNode(GridCode::Junk);
        if (round < richness) SetNode(GridCode::Grass);
        if (round < richness + 1) SetNode(GridCode::Ore);
    }
}

void DungeonGenerator::SetNode(GridCode gridCode) {
    using enum DungeonPlace;
    // Corridor and DeadEnd make this a search of the whole map, so junk in a room's corner does
    // not mark the room, which may get more.
    const Cell cell = gridCode == GridCode::Junk ? GetFloorPoint({RoomCorner, Corridor, DeadEnd}, GridCode::Junk)
                                                 : GetFloorPoint({Corridor, DeadEnd}, GridCode::None);
    if (cell == NO_CELL) return;
    SetCell(cell, gridCode);
    _mapRecord->SetDropItems(cell, GetDropItems(gridCode));
}

// Draws without replacement. Given a changeList, it returns as many finds as the list is long, or
// fewer if the pool runs dry, and none with an ID from the list. With an empty list the kind of
// node sets the count.
ItemList DungeonGenerator::GetDropItems(GridCode gridCode, const ItemList& changeList) {
    ItemList pool = NodePool(gridCode);
    int draws = static_cast<int>(changeList.size());
    if (draws == 0) draws = gridCode == GridCode::Junk ? Random::Range(1, 3) : 1;
    for (const auto& unwanted : changeList) {
        std::erase_if(pool, [&](const auto& item) { return item->ID == unwanted->ID; });
    }

    ItemList finds;
    for (; draws > 0 && !pool.empty(); --draws) {
        const auto drawn = DrawByWeight(pool);
        // Only items without weight are left. The draw still counts down, so the loop ends.
        if (drawn == pool.end()) continue;
        finds.push_back(*drawn);
        pool.erase(drawn);
    }
    return finds;
}

void DungeonGenerator::SetEnemy() {
    if (!_dungeonParams) return;
    std::vector<Cell> candidates = WholeMap().Cells();
    // Groups wait in the maze only, never on room floor.
    std::erase_if(candidates,
                  [&](Cell cell) { return _mapRecord->GetGridCode(cell) != GridCode::MazeFloor || !IsVacant(cell); });

    std::vector<Cell> positions;
    while (std::ssize(positions) < _dungeonParams->DungeonEnemy().EncountGrid() && !candidates.empty()) {
        const Cell pick = positions.emplace_back(PickAny(candidates));
        // Striking out the neighbourhood after each pick keeps the groups apart and makes the loop
        // end, since the pick itself, at distance 0, goes too. A cell 3 across and 4 up gives 9 +
        // 16 = 25 and is struck out; one 5 across and 1 up gives 26 and stays. A small map can
        // therefore hold fewer groups than EncountGrid asks for.
        std::erase_if(candidates, [&](Cell cell) {
            const Cell gap = cell - pick;
            return gap.x * gap.x + gap.y * gap.y <= GROUP_DISTANCE * GROUP_DISTANCE;
        });
    }
    for (const EnemyEncount& group : DungeonData::Instance().GetEnemyEncount(_dungeonID, positions)) {
        _mapRecord->SetGridEnemyList(group.Pos, group.EnemyIDs);
    }
}

}  // namespace cinder

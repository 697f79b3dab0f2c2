/*
 * Makes a floor's map, either by trying random layouts until one can be left or by copying a drawn
 * one. Both ways begin with StartOver, which provides a new record full of walls and empties the
 * lists of the attempt before. Only a random attempt that passes CanBeLeft has its events added to
 * the team and its record handed out.
 */
#include "rules/floors/dungeon_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "rules/floors/dungeon_data.h"
#include "rules/floors/walkable_area.h"
#include "rules/run/current_game.h"
#include "rules/sheets/system_data.h"

namespace cinder {
namespace {

struct Furniture {
    Cell cell;
    GridCode code;
    DirectionCode direction = DirectionCode::None;
};

constexpr Furniture DEBUG_FURNITURE[] = {
    {{4, 7}, GridCode::Door},
    {{8, 7}, GridCode::Door},
    {{2, 6}, GridCode::BonFire},
    {{2, 7}, GridCode::WorkBench, DirectionCode::North},
    {{2, 5}, GridCode::Anvil, DirectionCode::South},
    {{1, 6}, GridCode::Water, DirectionCode::West},
    {{10, 7}, GridCode::Dummy, DirectionCode::North},
    {{11, 6}, GridCode::Forge, DirectionCode::East},
    {{10, 5}, GridCode::BrewingStand, DirectionCode::South},
    {{9, 5}, GridCode::Bed, DirectionCode::South},
};

}  // namespace

// The lookup uses the member _dungeonID, as the argument has been moved from by then, so
// _dungeonID must stay declared before _dungeonParams. An ID without a row leaves a null pointer,
// which IsBossFloor takes for an ordinary floor.
DungeonGenerator::DungeonGenerator(std::string dungeonID, int width, int height)
    : _dungeonID(std::move(dungeonID)),
      _dungeonParams(DungeonData::Instance().GetDungeonParams(_dungeonID)),
      _width(width),
      _height(height) {}

// Exact halves go to the even neighbour.
int DungeonGenerator::MinRoomsFor(int width) {
    // A width of 15 gives 2.5 and so 2, while 21 gives 3.5 and so 4.
    return static_cast<int>(std::nearbyint(static_cast<float>(width) / 6));
}

std::shared_ptr<MapRecord> DungeonGenerator::GenerateRandomDungeon(int minRooms, int maxRooms, int exitNum,
                                                                   const LadderRecord& ladderRecord) {
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        if (!TryRandomDungeon(minRooms, maxRooms, exitNum, ladderRecord)) continue;

        TeamRecord& team = CurrentGame::Team();
        std::ranges::copy(_eventPositions, std::back_inserter(team.EventPositions()));
        std::ranges::copy(_eventDirections, std::back_inserter(team.EventDirections()));
        // The move leaves _mapRecord null, so nothing may be written until StartOver has made
        // another.
        return std::move(_mapRecord);
    }
    Log::Error("The floor {} ({} x {}, {} exits) cannot be generated.", _dungeonID, _width, _height, exitNum);
    return nullptr;
}

// The layout and the start come first, then the content. CanBeLeft has to be last, because it
// judges the start, the ladders and the locked door of the finished attempt.
bool DungeonGenerator::TryRandomDungeon(int minRooms, int maxRooms, int exitNum, const LadderRecord& ladderRecord) {
    StartOver();
    if (IsBossFloor()) PlaceSecretRoom();
    PlaceRandomRooms(minRooms, maxRooms, false);
    PlaceRandomRooms(1, 3, true);
    GenerateMazes();
    AddRandomConnections();
    PlaceRoomDoors();
    _mapRecord->StartPosition = GetStartPosition();

    SetRootEvent();
    SetEvent();
    SetBonFire(2, ladderRecord.Bonfire);
    SetPromisedFacilities(ladderRecord);
    if (ladderRecord.Chest) SetChest(1);
    SetLadder(exitNum);
    SetNodes(ladderRecord.Node);
    SetEnemy();
    return CanBeLeft();
}

// Rooms and cavities now and then wall a part of the maze off. A start on the locked door reaches nothing.
bool DungeonGenerator::CanBeLeft() const {
    const WalkableArea area(*_mapRecord, _lockDoor);
    // A floor without ladders passes the last test, as all_of is true for an empty list. A boss
    // floor must reach its locked door as well as any ladders.
    return area.Contains(_mapRecord->StartPosition) && (!IsBossFloor() || area.Touches(_lockDoor)) &&
           std::ranges::all_of(_ladderCells, [&](Cell ladder) { return area.Contains(ladder); });
}

std::shared_ptr<MapRecord> DungeonGenerator::GenerateFixDungeon(const MapStatus& mapStatus) {
    StartOver();
    const std::vector<std::vector<bool>> isFloor = mapStatus.FloorRows();
    for (int y = 0; y < std::ssize(isFloor); ++y) {
        for (int x = 0; x < std::ssize(isFloor[y]); ++x) {
            // StartOver has made every cell a wall, so only the floor needs writing. Row 0 is the
            // bottom line of the drawing, which fits y growing to the north.
            if (isFloor[y][x]) SetCell({x, y}, GridCode::MazeFloor);
        }
    }
    _mapRecord->StartPosition = mapStatus.StartPosition();
    if (SystemData::Instance().IsSecretRoom() && CurrentGame::Team().Floor() == 0) PlaceDebugFurniture();
    return std::move(_mapRecord);
}

void DungeonGenerator::PlaceDebugFurniture() {
    for (const Furniture& piece : DEBUG_FURNITURE) SetCell(piece.cell, piece.code, piece.direction);
}

void DungeonGenerator::StartOver() {
    _mapRecord = std::make_shared<MapRecord>(_dungeonID, _width, _height);
    _roomInfos.clear();
    _ladderCells.clear();
    _lockDoor = NO_CELL;
    _eventPositions.clear();
    _eventDirections.clear();
    for (const Cell cell : WholeMap().Cells()) SetCell(cell, GridCode::MazeWall);
}

bool DungeonGenerator::IsBossFloor() const {
    return _dungeonParams && _dungeonParams->Boss();
}

void DungeonGenerator::SetCell(Cell cell, GridCode gridCode, DirectionCode direction, bool isActive) {
    // Cells off the map are dropped silently, so a drawing larger than the floor is cut off at its
    // edges.
    if (_mapRecord->GetIsDungeonRange(cell)) _mapRecord->SetGridRecord(cell, gridCode, direction, isActive);
}

// A 2 by 2 rectangle at (0, 0) yields (0, 0), (0, 1), (1, 0), (1, 1). Without a positive width and
// height it yields nothing.
std::vector<Cell> DungeonGenerator::IntRect::Cells() const {
    std::vector<Cell> cells;
    for (int column = XMin(); column < XMax(); ++column) {
        for (int row = YMin(); row < YMax(); ++row) cells.push_back({column, row});
    }
    return cells;
}

bool DungeonGenerator::RoomInfo::IsCode(GridCode gridCode) const {
    return std::ranges::find(_gridCodes, gridCode) != _gridCodes.end();
}

}  // namespace cinder

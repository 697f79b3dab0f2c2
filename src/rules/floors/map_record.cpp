/*
 * Stores a floor's cells and exits, and works out from them what is wall, what may be entered and
 * what is revealed. Operations that accept any cell test the range first, while the others go
 * through At, which throws off the map. The floor's table row is found once from the run's floor
 * and route, and by its remembered ID after that.
 */
#include "rules/floors/map_record.h"

#include "engine/scene/component.h"
#include "rules/floors/cell_shapes.h"
#include "rules/floors/dungeon_data.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/sheets/system_data.h"

namespace cinder {

MapRecord::MapRecord(std::string dungeonID, int width, int height)
    : _dungeonID(std::move(dungeonID)), _width(width), _height(height), _gridRecords(width, height) {
    // Gives each cell its own position, which IsSound later compares with the cell's place in the
    // grid.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) SetGridRecord({x, y}, GridCode::None, DirectionCode::None, false);
    }
}

const DungeonParams& MapRecord::DungeonParams() const {
    const DungeonData& table = DungeonData::Instance();
    // Only the row's ID is kept, not a pointer to it. If the table no longer has that ID, the row
    // is found again from the run's present floor and route.
    if (const auto* known = _dungeonParams ? table.GetDungeonParams(*_dungeonParams) : nullptr) return *known;

    const TeamRecord& team = CurrentGame::Team();
    const cinder::DungeonParams* row = table.GetDungeonParams(team.Floor(), team.RootEventCode());
    if (!row) throw DataError(fmt::format("There is no floor {} on route {}", team.Floor(), team.RootEventCode()));
    _dungeonParams = row->ID();
    return *row;
}

bool MapRecord::GetIsDungeonRange(Cell cell) const {
    return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height;
}

const GridRecord& MapRecord::At(Cell cell) const {
    if (!GetIsDungeonRange(cell)) throw std::out_of_range(fmt::format("({}, {}) is off the map", cell.x, cell.y));
    return _gridRecords(cell.x, cell.y);
}

GridRecord& MapRecord::At(Cell cell) {
    // Shares the range check of the const overload. Casting const away is allowed because this
    // overload runs only on a map that is not const.
    return const_cast<GridRecord&>(std::as_const(*this).At(cell));
}

GridCode MapRecord::GetGridCode(Cell cell, bool isWall) const {
    if (!GetIsDungeonRange(cell)) return GridCode::Wall;
    const GridCode code = At(cell).GridCode();
    return isWall && (code == GridCode::MazeWall || code == GridCode::RoomWall) ? GridCode::Wall : code;
}

std::array<bool, 8> MapRecord::GetIsAroundWall(Cell cell) const {
    std::array<bool, 8> walls;
    // Border cells need no special case, since a step off the map reads as wall.
    std::ranges::transform(AROUND, walls.begin(), [&](Cell step) { return GetIsWall(cell + step); });
    return walls;
}

bool MapRecord::GetIsPass(Cell cell) const {
    const bool isFloorMapped = DungeonParams().Mapped();
    // Also turns away cells off the map, so At cannot throw below.
    if (GetIsWall(cell)) return false;
    const GridRecord& grid = At(cell);
    if (!grid.IsMapping() && !isFloorMapped && !SystemData::Instance().IsFullMapping()) return false;
    if (const auto stage = grid.EventElement(); stage && !stage->IsPassing()) return false;
    // A bonfire that is not yet revealed can still be entered, for instance on a floor that counts
    // as mapped from the start.
    return !(grid.GridCode() == GridCode::BonFire && grid.IsMapping());
}

Handle<Object> MapRecord::GetGridObject(Cell cell) const {
    return GetIsDungeonRange(cell) ? At(cell).DungeonObject() : nullptr;
}

void MapRecord::SetMapping(Cell cell) {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            // Cells off the map give no record and are skipped, so at the corner {0, 0} only the
            // four cells from {0, 0} to {1, 1} are revealed.
            if (GridRecord* grid = GetGridRecord({x, y})) grid->SetIsMapping(true);
        }
    }
}

void MapRecord::SetGridActive(Cell cell, bool isActive) {
    GridRecord* grid = GetGridRecord(cell);
    if (!grid || grid->GridCode() == GridCode::Event) return;
    grid->IsActive = isActive;
    if (const Handle<Object>& object = grid->DungeonObject()) {
        if (auto* cellSwitch = object->GetComponent<ICellSwitch>()) cellSwitch->SetActiveObject(isActive);
    }
    if (const auto& mapView = CurrentGame::Links().mapView) mapView->ShowMapping(cell);
}

void MapRecord::UpdateMapping() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) At({x, y}).UpdateGrid();
    }
}

void MapRecord::SetGridRecord(Cell cell, GridCode gridCode, DirectionCode directionCode, bool isActive) {
    // Overwrites the whole record, so an exit, items or enemies must be set on the cell after this
    // call, not before.
    At(cell) = GridRecord(cell, gridCode, directionCode, isActive);
}

void MapRecord::SetGridLadderNo(Cell cell, int ladderNo, const LadderRecord& ladderRecord) {
    GridRecord& grid = At(cell);
    // Both lookups throw before anything is written, so a bad cell or a ladder number outside 0 to
    // 4 leaves the map unchanged.
    _nextLadderRecords.at(ladderNo) = ladderRecord;
    grid.LadderNo = ladderNo;
    grid.SetGridCode(GridCode::Ladder);
}

bool MapRecord::IsSound() const {
    // The start must lie on the map, which also rules out a width or height of 0.
    if (_width > MAX_SIZE || _height > MAX_SIZE || !GetIsDungeonRange(StartPosition)) return false;
    // The grid's real size must match the stored width and height before At is used, since At
    // checks a cell only against those two numbers.
    if (_gridRecords.ColumnCount() != _width) return false;
    for (int x = 0; x < _width; ++x) {
        if (std::ssize(_gridRecords.columns[x].values) != _height) return false;
        for (int y = 0; y < _height; ++y) {
            const GridRecord& grid = At({x, y});
            if (grid.Position() != Cell{x, y} || !grid.IsSound()) return false;
        }
    }
    return std::ranges::all_of(_nextLadderRecords, &LadderRecord::IsSound);
}

}  // namespace cinder

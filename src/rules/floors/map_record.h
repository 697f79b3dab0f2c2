#pragma once

#include "rules/floors/dungeon_params.h"
#include "rules/floors/grid.h"
#include "rules/floors/grid_record.h"
#include "rules/floors/ladder_record.h"

namespace cinder {

// One built floor: its cells and its exits. Where an operation takes a cell, {x, y} serves.
class MapRecord {
public:
    // The most exits that a floor can have.
    static constexpr int LadderNum = 5;
    // The most columns and rows that the map overlay can show.
    static constexpr int MAX_SIZE = 21;

    Cell StartPosition{1, 1};
    int roomNum = 0;
    // That exit's window has been opened, so the map shows what it promises.
    bool IsLadder0 = false;
    bool IsLadder1 = false;

    MapRecord() = default;
    MapRecord(std::string dungeonID, int width, int height);

    const std::string& DungeonID() const { return _dungeonID; }
    // The row of the run's floor and route as they were at the first call, so a route chosen on this floor does not
    // change the floor underfoot. Throws a DataError when the table has none.
    const cinder::DungeonParams& DungeonParams() const;
    int width() const { return _width; }
    int height() const { return _height; }
    int GetGridMaxX() const { return _gridRecords.ColumnCount(); }
    int GetGridMaxY() const { return _gridRecords.RowCount(); }
    const Grid<GridRecord>& GridRecords() const { return _gridRecords; }
    // By ladder number.
    std::array<LadderRecord, LadderNum>& NextLadderRecords() { return _nextLadderRecords; }
    const std::array<LadderRecord, LadderNum>& NextLadderRecords() const { return _nextLadderRecords; }

    // These take any cell. Outside the grid there is wall, no record and no object.
    bool GetIsDungeonRange(Cell cell) const;
    GridRecord* GetGridRecord(Cell cell) { return GetIsDungeonRange(cell) ? &At(cell) : nullptr; }
    const GridRecord* GetGridRecord(Cell cell) const { return GetIsDungeonRange(cell) ? &At(cell) : nullptr; }
    // With `isWall`, maze and room walls read as Wall; the secret room's do not.
    GridCode GetGridCode(Cell cell, bool isWall = false) const;
    bool GetIsWall(Cell cell) const { return IsWall(GetGridCode(cell)); }
    // Clockwise from the north, diagonals included.
    std::array<bool, 8> GetIsAroundWall(Cell cell) const;
    // Whether the party may enter. It may not go where it has not seen, nor into a bonfire that it has.
    bool GetIsPass(Cell cell) const;
    Handle<Object> GetGridObject(Cell cell) const;
    // Reveals the cell and the eight around it.
    void SetMapping(Cell cell);
    // Also switches the cell's object and redraws it on the map. A story event's cell is left alone.
    void SetGridActive(Cell cell, bool isActive);

    // Brings every cell up to date with the story events.
    void UpdateMapping();

    // These throw std::out_of_range outside the grid.
    // Replaces the cell with a new one.
    void SetGridRecord(Cell cell, GridCode gridCode, DirectionCode directionCode, bool isActive);
    // Makes the cell that exit.
    void SetGridLadderNo(Cell cell, int ladderNo, const LadderRecord& ladderRecord);
    int GetGridLadderNo(Cell cell) const { return At(cell).LadderNo; }
    void SetDungeonObject(Cell cell, Handle<Object> object) { At(cell).SetDungeonObject(std::move(object)); }
    std::shared_ptr<const EventElement> GetGridEventElement(Cell cell) const { return At(cell).EventElement(); }
    std::shared_ptr<const EventElement> GetGridEventStatus(Cell cell) const { return GetGridEventElement(cell); }
    const std::string& GetGridEventID(Cell cell) const { return At(cell).EventID(); }
    bool GetIsMapping(Cell cell) const { return At(cell).IsMapping(); }
    bool GetGridActive(Cell cell) const { return At(cell).IsActive; }
    bool GetGridRerolled(Cell cell) const { return At(cell).IsRerolled; }
    void SetGridRerolled(Cell cell, bool isRerolled) { At(cell).IsRerolled = isRerolled; }
    DirectionCode GetGridDirection(Cell cell) const { return At(cell).DirectionCode; }
    const std::optional<EnemyGroup>& GetGridEnemyList(Cell cell) const { return At(cell).EnemyList; }
    void SetGridEnemyList(Cell cell, std::optional<EnemyGroup> group) { At(cell).EnemyList = std::move(group); }
    SharedItemList GetDropItems(Cell cell) const { return At(cell).DropItems; }
    void SetDropItems(Cell cell, SharedItemList items) { At(cell).DropItems = std::move(items); }
    void SetDropItems(Cell cell, ItemList items) { SetDropItems(cell, std::make_shared<ItemList>(std::move(items))); }
    const std::string& GetRootEventID(Cell cell) const { return At(cell).RootEventID(); }
    void SetRootEventID(Cell cell, std::string id) { At(cell).SetRootEventID(std::move(id)); }

    bool IsSound() const;

    CINDER_FIELDS(_dungeonID, StartPosition, _width, _height, _gridRecords, roomNum, _nextLadderRecords, IsLadder0,
                  IsLadder1);

private:
    const GridRecord& At(Cell cell) const;
    GridRecord& At(Cell cell);

    std::string _dungeonID;
    // The ID of the row that DungeonParams() found.
    mutable std::optional<std::string> _dungeonParams;
    int _width = 0;
    int _height = 0;
    Grid<GridRecord> _gridRecords;
    std::array<LadderRecord, LadderNum> _nextLadderRecords;
};

}  // namespace cinder

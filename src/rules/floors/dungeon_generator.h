#pragma once

#include <initializer_list>

#include "rules/floors/map_record.h"
#include "rules/run/team_record.h"

namespace cinder {

// Builds one floor of the current run. A random floor is a maze on the odd cells with 5 x 5 rooms laid over it; one
// that is handed out can always be left, by each of its ladders or by its last door.
//
// The layout steps are in floor_layout.cpp and the placing of content in floor_content.cpp.
class DungeonGenerator {
public:
    static constexpr int MAX_ATTEMPTS = 100;

    DungeonGenerator(std::string dungeonID, int width, int height);

    // The least number of rooms that suits a floor of that width.
    static int MinRoomsFor(int width);

    // `ladderRecord` is the exit taken on the floor above, whose promises this floor keeps. The cells and facings of
    // the floor's story events are added to the run. When the floor's row allows no sound floor, it logs an error,
    // gives null and leaves the run as it was.
    std::shared_ptr<MapRecord> GenerateRandomDungeon(int minRooms, int maxRooms, int exitNum,
                                                     const LadderRecord& ladderRecord);
    // A floor drawn by hand has nothing but corridors and walls; its story events bring their own cells.
    std::shared_ptr<MapRecord> GenerateFixDungeon(const MapStatus& mapStatus);

    // What a gathering node holds: weighted draws without replacement. With a `changeList`, as many as it has and
    // none of its kinds.
    static ItemList GetDropItems(GridCode gridCode, const ItemList& changeList = {});

private:
    enum class RoomType { None, Cavity, Room, SecretRoom };

    // The maxima are exclusive.
    struct IntRect {
        int x, y, width, height;

        int XMin() const { return x; }
        int YMin() const { return y; }
        int XMax() const { return x + width; }
        int YMax() const { return y + height; }
        IntRect Interior() const { return {x + 1, y + 1, width - 2, height - 2}; }
        // Column by column, which is the order that every draw of a cell counts in.
        std::vector<Cell> Cells() const;
    };

    struct RoomInfo {
        IntRect Rect;  // with its walls
        DungeonGenerator::RoomType RoomType;
        std::vector<GridCode> _gridCodes;  // what has been placed in it

        bool IsCode(GridCode gridCode) const;
        void AddGridCode(GridCode gridCode) { _gridCodes.push_back(gridCode); }
    };

    void StartOver();
    bool TryRandomDungeon(int minRooms, int maxRooms, int exitNum, const LadderRecord& ladderRecord);
    bool CanBeLeft() const;
    bool IsBossFloor() const;
    void PlaceDebugFurniture();
    void SetCell(Cell cell, GridCode gridCode, DirectionCode direction = DirectionCode::None, bool isActive = true);
    IntRect WholeMap() const { return {0, 0, _width, _height}; }

    // Layout.
    void PlaceSecretRoom();
    void PlaceRandomRooms(int minRooms, int maxRooms, bool isCavity);
    void AddRoom(IntRect rect, RoomType roomType, GridCode wall, GridCode floor);
    bool OverlapsRoom(IntRect rect) const;
    IntRect ClampToMap(IntRect rect) const;
    bool IsInner(Cell cell, GridCode gridCode) const;
    void GenerateMazes();
    void GenerateMaze(Cell cell);
    void AddRandomConnections();
    void PlaceRoomDoors();
    std::vector<Cell> GetDoorCandidates(IntRect rect) const;
    Cell GetStartPosition() const;

    // Content.
    Cell GetFloorPoint(std::initializer_list<DungeonPlace> places, GridCode gridCode);
    RoomInfo* PickRoomWithout(GridCode gridCode);
    bool IsVacant(Cell cell) const;
    std::vector<DirectionCode> GetWallDirect(Cell cell) const;
    DirectionCode PickWallDirect(Cell cell) const;
    void SetRootEvent();
    void SetEvent();
    void SetBonFire(int num, bool isFire);
    void SetPromisedFacilities(const LadderRecord& ladderRecord);
    void SetFacility(GridCode gridCode, int maxNum);
    void SetChest(int status);
    void SetLadder(int exitNum);
    void SetNodes(int richness);
    void SetNode(GridCode gridCode);
    void SetEnemy();

    std::string _dungeonID;
    const DungeonParams* _dungeonParams;
    int _width;
    int _height;

    // The attempt under way. Nothing of it reaches the run before it has passed the check.
    std::shared_ptr<MapRecord> _mapRecord;
    std::vector<RoomInfo> _roomInfos;
    std::vector<Cell> _ladderCells;
    Cell _lockDoor = NO_CELL;
    std::vector<EventPosition> _eventPositions;
    std::vector<EventDirection> _eventDirections;
};

}  // namespace cinder

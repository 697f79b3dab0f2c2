// The generator's layout steps: rooms, maze, openings, doors and the start.

#include <algorithm>

#include "rules/floors/draws.h"
#include "rules/floors/dungeon_generator.h"

namespace cinder {
namespace {

// Counts failures in a row, as each room placed sets the count back to zero. It ends the search on
// a map too full for another room.
constexpr int MAX_ROOM_FAILURES = 101;
constexpr float OPENING_CHANCE = 0.1f;
constexpr std::array<Cell, 4> SIDE_STEPS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

std::array<Cell, 4> ShuffledSideSteps() {
    std::array<Cell, 4> steps = SIDE_STEPS;
    Shuffle(steps);
    return steps;
}

int DrawRoomSide() {
    // Always odd: a draw of 2 gives a side of 5. From an even origin such as 4, the walls then
    // stand on 4 and 8, both even, and the floor covers 5 to 7.
    return 2 * Random::Range(2, 3) + 1;
}

// Even, so that the walls miss the odd cells that the maze runs on.
int DrawRoomOrigin(int mapSide, int roomSide) {
    // Halving the slack keeps the room on the map: with a map side of 21 and a room side of 5 the
    // draw is at most 8, so the origin is at most 16 and the room ends on cell 20.
    return 2 * Random::Range(0, (mapSide - roomSide) / 2);
}

}  // namespace

void DungeonGenerator::PlaceSecretRoom() {
    // Covers x 8 to 12 and y 16 to 20, hence the need for a map 21 high. OverlapsRoom knows both
    // of its codes, so random rooms placed afterwards keep off it.
    AddRoom({8, 16, 5, 5}, RoomType::SecretRoom, GridCode::SecretWall, GridCode::SecretFloor);
}

// A cavity is a room whose border is plain maze wall: it gets a gap instead of a door, and openings may pierce it.
void DungeonGenerator::PlaceRandomRooms(int minRooms, int maxRooms, bool isCavity) {
    int missing = Random::Range(minRooms, maxRooms);
    for (int failures = 0; missing > 0 && failures < MAX_ROOM_FAILURES;) {
        IntRect rect{};
        rect.width = DrawRoomSide();
        rect.height = DrawRoomSide();
        rect.x = DrawRoomOrigin(_width, rect.width);
        rect.y = DrawRoomOrigin(_height, rect.height);
        if (OverlapsRoom(rect)) {
            ++failures;
            continue;
        }
        AddRoom(rect, RoomType::Room, isCavity ? GridCode::MazeWall : GridCode::RoomWall, GridCode::RoomFloor);
        --missing;
        failures = 0;
    }
}

void DungeonGenerator::AddRoom(IntRect rect, RoomType roomType, GridCode wall, GridCode floor) {
    // Walls the whole rectangle first and then lays floor over the interior; the other way round
    // the floor would be lost.
    for (const Cell cell : ClampToMap(rect).Cells()) SetCell(cell, wall);
    for (const Cell cell : ClampToMap(rect.Interior()).Cells()) SetCell(cell, floor);
    _roomInfos.push_back({rect, roomType, {}});
}

bool DungeonGenerator::OverlapsRoom(IntRect rect) const {
    return std::ranges::any_of(ClampToMap(rect).Cells(), [&](Cell cell) {
        using enum GridCode;
        const GridCode code = _mapRecord->GetGridCode(cell);
        // MazeWall is not among these, so a later room may overlap the border of a cavity, but not
        // its floor.
        return code == RoomFloor || code == RoomWall || code == SecretFloor || code == SecretWall;
    });
}

// Leaves out the map's last column and row.
DungeonGenerator::IntRect DungeonGenerator::ClampToMap(IntRect rect) const {
    // On a map 21 wide, a room at x 16 with width 5 is cut to width 4 and covers 16 to 19. The
    // left and top edges are taken as they are, so they must not be negative.
    return {rect.x, rect.y, std::min(rect.XMax(), _width - 1) - rect.x, std::min(rect.YMax(), _height - 1) - rect.y};
}

// Whether the cell holds that code and is not on the map's rim.
bool DungeonGenerator::IsInner(Cell cell, GridCode gridCode) const {
    return cell.x > 0 && cell.y > 0 && cell.x < _width - 1 && cell.y < _height - 1 &&
           _mapRecord->GetGridCode(cell) == gridCode;
}

void DungeonGenerator::GenerateMazes() {
    for (int x = 1; x < _width; x += 2) {
        for (int y = 1; y < _height; y += 2) {
            // Tries every odd cell as a start, so that areas which rooms cut off from each other
            // get their own mazes. Cells already carved are MazeFloor and are passed over.
            const GridCode code = _mapRecord->GetGridCode({x, y});
            if (code == GridCode::MazeWall || code == GridCode::RoomWall) GenerateMaze({x, y});
        }
    }
}

// A recursive backtracker. Its first cell becomes floor only when a neighbour carves back into it, so a cell that
// rooms have boxed in stays solid.
void DungeonGenerator::GenerateMaze(Cell cell) {
    for (const Cell step : ShuffledSideSteps()) {
        const Cell target = cell + step + step;
        // Only uncarved cells are entered, so one maze has no loops. The cell between needs no
        // test: room walls stand on even cells, so a step through one would end on room floor,
        // which is refused here.
        if (!IsInner(target, GridCode::MazeWall)) continue;
        SetCell(cell + step, GridCode::MazeFloor);
        SetCell(target, GridCode::MazeFloor);
        // Goes one call deeper for each cell carved, up to about 100 on a 21 by 21 map.
        GenerateMaze(target);
    }
}

void DungeonGenerator::AddRandomConnections() {
    for (int x = 1; x < _width - 1; x += 2) {
        for (int y = 1; y < _height - 1; y += 2) {
            if (Random::Range(0.f, 1.f) >= OPENING_CHANCE) continue;
            for (const Cell step : ShuffledSideSteps()) {
                const Cell neighbour = Cell{x, y} + step;
                // Opens at most one wall for each odd cell drawn, which gives the maze loops.
                // RoomWall, SecretWall and the map's rim do not pass this test and stay shut.
                if (!IsInner(neighbour, GridCode::MazeWall)) continue;
                SetCell(neighbour, GridCode::MazeFloor);
                break;
            }
        }
    }
}

void DungeonGenerator::PlaceRoomDoors() {
    for (const RoomInfo& room : _roomInfos) {
        // Candidates must touch maze floor, so the mazes have to be carved first. A room that
        // touches none gets no door.
        const std::vector<Cell> candidates = GetDoorCandidates(room.Rect);
        if (candidates.empty()) continue;

        const Cell cell = PickAny(candidates);
        const GridCode code = _mapRecord->GetGridCode(cell);
        if (room.RoomType == RoomType::SecretRoom) {
            // The cell gets no door code of its own; the event position recorded under LockDoor
            // marks the place instead.
            SetCell(cell, GridCode::None);
            _lockDoor = cell;
            _eventPositions.emplace_back("LockDoor", cell);
        } else if (code == GridCode::RoomWall || code == GridCode::SecretWall) {
            SetCell(cell, GridCode::Door);
        } else if (code == GridCode::MazeWall) {
            // The gap of a cavity. A border cell that an opening has already turned into MazeFloor
            // matches no case and stays as it is.
            SetCell(cell, GridCode::MazeFloor);
        }
    }
}

std::vector<Cell> DungeonGenerator::GetDoorCandidates(IntRect rect) const {
    std::vector<Cell> cells = rect.Cells();
    std::erase_if(cells, [&](Cell cell) {
        // A corner has only walls beside it within the room, so a door there would not lead
        // inside.
        const bool isCorner = (cell.x == rect.XMin() || cell.x == rect.XMax() - 1) &&
                              (cell.y == rect.YMin() || cell.y == rect.YMax() - 1);
        return isCorner ||
               std::ranges::none_of(SIDE_STEPS, [&](Cell step) { return IsInner(cell + step, GridCode::MazeFloor); });
    });
    return cells;
}

Cell DungeonGenerator::GetStartPosition() const {
    std::vector<Cell> cells = WholeMap().Cells();
    std::erase_if(cells, [&](Cell cell) {
        const GridCode code = _mapRecord->GetGridCode(cell);
        // Room floor is refused, so the party does not start inside a room.
        return code != GridCode::MazeFloor && code != GridCode::None;
    });
    return cells.empty() ? NO_CELL : PickAny(cells);
}

}  // namespace cinder

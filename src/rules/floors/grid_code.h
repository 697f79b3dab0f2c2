#pragma once

#include "engine/base/enum.h"

namespace cinder {

// What a cell is. Wall is what lies outside the grid, and is never stored in a cell.
CINDER_ENUM(GridCode, None = 0, MazeFloor = 11, RoomFloor, SecretFloor, Wall = 20, MazeWall, RoomWall, SecretWall,
            Door = 30, Ladder = 40, BonFire = 50, WorkBench, Forge, Anvil, BrewingStand, Dummy, Junk = 60, Chest, Grass,
            Ore, Bed = 70, Water = 80, Event = 90, RootEvent);

constexpr bool IsWall(GridCode code) {
    return code >= GridCode::Wall && code <= GridCode::SecretWall;
}

// The shapes of cell that the generator looks for when it places something.
CINDER_ENUM(DungeonPlace, Anywhere, Corridor, DeadEnd, Room, RoomWall, RoomCorner, RoomCenter, Center);

}  // namespace cinder

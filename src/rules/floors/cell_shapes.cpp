#include "rules/floors/cell_shapes.h"

#include <algorithm>
#include <bit>

namespace cinder {
namespace {

// One bit for each neighbour, clockwise from the north, so that a quarter turn of a shape is a rotation by two bits.
using Neighbours = uint8_t;
constexpr Neighbours N = 1, NE = 2, E = 4, SE = 8, S = 16, SW = 32, W = 64, NW = 128;

// A neighbour in neither set may be anything.
struct Shape {
    Neighbours walls;
    Neighbours open;
};

constexpr Shape CORRIDOR{N | S | NE | SE | SW | NW, E | W};
constexpr Shape DEAD_END{N | E | W | NE | NW, S};
constexpr Shape ROOM_WALL{N | NE | NW, E | SE | S | SW | W};
constexpr Shape ROOM_CORNER{N | NE | E, S | SW | W};

Neighbours WallsAround(const MapRecord& map, Cell cell) {
    Neighbours walls = 0;
    for (int i = 0; i < 8; ++i) {
        const GridCode code = map.GetGridCode(cell + AROUND[i]);
        if (code == GridCode::MazeWall || code == GridCode::RoomWall) walls |= 1 << i;
    }
    return walls;
}

bool FitsInAnyTurn(Neighbours walls, Shape shape) {
    for (int turn = 0; turn < 4; ++turn) {
        const Neighbours turned = std::rotl(walls, 2 * turn);
        if ((turned & shape.walls) == shape.walls && (turned & shape.open) == 0) return true;
    }
    return false;
}

}  // namespace

int CountMatchingPlaces(const MapRecord& map, Cell cell, std::span<const DungeonPlace> places) {
    using enum DungeonPlace;
    const Neighbours walls = WallsAround(map, cell);
    const auto asks = [&](DungeonPlace place) { return std::ranges::find(places, place) != places.end(); };
    const auto is = [&](DungeonPlace place, Shape shape) { return asks(place) && FitsInAnyTurn(walls, shape); };

    return asks(Anywhere) + is(Corridor, CORRIDOR) + is(DeadEnd, DEAD_END) + is(RoomWall, ROOM_WALL) +
           is(RoomCorner, ROOM_CORNER) + ((asks(RoomCenter) || asks(Center)) && walls == 0);
}

}  // namespace cinder

#pragma once

#include "engine/base/fields.h"

namespace cinder {

// A place on a floor's grid: x grows to the east and y to the north.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Cell&) const = default;
};

inline constexpr Cell NO_CELL{-1, -1};

CINDER_ENUM(DirectionCode, None = -1, North = 0, East, South, West);

// From a cell to its neighbour in that direction.
constexpr Cell StepTowards(DirectionCode direction) {
    switch (direction) {
        case DirectionCode::North: return {0, 1};
        case DirectionCode::East: return {1, 0};
        case DirectionCode::South: return {0, -1};
        case DirectionCode::West: return {-1, 0};
        default: return {};
    }
}

// Written as [x, y].
template <>
struct Codec<Cell> {
    static void Read(const Node& node, Cell& cell, Reader& reader) {
        std::array<int, 2> pair{};
        Codec<std::array<int, 2>>::Read(node, pair, reader);
        cell = {pair[0], pair[1]};
    }
    static Node Write(Cell cell) { return Codec<std::array<int, 2>>::Write({cell.x, cell.y}); }
};

}  // namespace cinder

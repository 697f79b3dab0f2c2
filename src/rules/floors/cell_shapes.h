#pragma once

#include <span>

#include "rules/floors/map_record.h"

namespace cinder {

// From a cell to each of its neighbours, clockwise from the north.
inline constexpr std::array<Cell, 8> AROUND{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// How many of these places the cell is, judged by which of its eight neighbours are maze or room walls. A place that
// is listed twice counts once, and so do Center and RoomCenter, which are one shape.
int CountMatchingPlaces(const MapRecord& map, Cell cell, std::span<const DungeonPlace> places);

}  // namespace cinder

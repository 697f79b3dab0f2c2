#pragma once

#include <vector>

#include "rules/floors/cell.h"

namespace cinder {

class MapRecord;

// Every cell on which the party can come to stand from a floor's start, by the rules it moves by: walls and bonfires
// stop it, and a door carries it to the cell beyond. Monsters can be beaten, so they stop nothing.
class WalkableArea {
public:
    // `lockedCell`, if any, is not entered, whatever its code.
    WalkableArea(const MapRecord& map, Cell lockedCell);

    bool Contains(Cell cell) const;
    // Whether the party can stand next to the cell and face it.
    bool Touches(Cell cell) const;

private:
    int _width;
    int _height;
    std::vector<bool> _isReached;
};

}  // namespace cinder

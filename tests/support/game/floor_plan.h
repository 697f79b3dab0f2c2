#pragma once

#include <vector>

#include "rules/floors/cell.h"
#include "rules/floors/grid_code.h"

// Short cuts on the current floor. The scene shows what they changed once it is loaded again.
namespace cinder {

std::vector<Cell> CellsOf(GridCode code);

void PlaceParty(Cell cell, DirectionCode facing);

// Puts the whole floor on the map.
void RevealFloor();

void RemoveMonsters();

}  // namespace cinder

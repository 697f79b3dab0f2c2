/*
 * Reads and changes the current floor, with each sweep over the whole floor going through one list
 * of cells made from the map's size at that moment.
 */
#include "support/game/floor_plan.h"

#include "rules/run/current_game.h"
#include "rules/run/play_record.h"

namespace cinder {
namespace {

// Goes column by column: a map 2 wide and 2 high gives (0,0), (0,1), (1,0), (1,1).
std::vector<Cell> AllCells() {
    std::vector<Cell> cells;
    for (int x = 0; x < CurrentGame::Map().width(); ++x) {
        for (int y = 0; y < CurrentGame::Map().height(); ++y) cells.push_back({x, y});
    }
    return cells;
}

}  // namespace

// Keeps the order of AllCells, and is empty when no cell has that code.
std::vector<Cell> CellsOf(GridCode code) {
    std::vector<Cell> cells = AllCells();
    std::erase_if(cells, [&](Cell cell) { return CurrentGame::Map().GetGridCode(cell) != code; });
    return cells;
}

void PlaceParty(Cell cell, DirectionCode facing) {
    CurrentGame::Dungeon().SetCurrentGrid(cell);
    CurrentGame::Dungeon().SetCurrentDirection(ToInt(facing));
}

void RevealFloor() {
    for (const Cell cell : AllCells()) CurrentGame::Map().SetMapping(cell);
}

void RemoveMonsters() {
    for (const Cell cell : AllCells()) CurrentGame::Map().SetGridEnemyList(cell, std::nullopt);
}

}  // namespace cinder

/*
 * Flood fills the floor from its start with a stack of cells still to expand, marking what it
 * reaches. The constructor does all the work and the queries only read the marks, so later changes
 * to the map do not show.
 */
#include "rules/floors/walkable_area.h"

#include <algorithm>

#include "rules/floors/map_record.h"

namespace cinder {
namespace {

constexpr Cell STEPS[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

WalkableArea::WalkableArea(const MapRecord& map, Cell lockedCell)
    : _width(map.width()), _height(map.height()), _isReached(_width * _height) {
    std::vector<Cell> frontier;
    const auto reach = [&](Cell cell) {
        // The wall test comes before any marking because it also stops cells off the map, which
        // have no index.
        if (cell == lockedCell || map.GetIsWall(cell) || Contains(cell) || map.GetGridCode(cell) == GridCode::BonFire)
            return;
        // Cells are stored row by row: with a width of 5, {2, 3} is entry 17.
        _isReached[cell.y * _width + cell.x] = true;
        frontier.push_back(cell);
    };

    reach(map.StartPosition);
    while (!frontier.empty()) {
        const Cell cell = frontier.back();
        frontier.pop_back();
        for (const Cell step : STEPS) {
            const Cell ahead = cell + step;
            // Passes over a door without marking it: from {3, 4} with a door at {3, 5}, the next
            // cell tried is {3, 6}.
            reach(map.GetGridCode(ahead) == GridCode::Door ? ahead + step : ahead);
        }
    }
}

bool WalkableArea::Contains(Cell cell) const {
    return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height && _isReached[cell.y * _width + cell.x];
}

bool WalkableArea::Touches(Cell cell) const {
    return std::ranges::any_of(STEPS, [&](Cell step) { return Contains(cell + step); });
}

}  // namespace cinder

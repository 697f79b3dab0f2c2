/*
 * Finds the visible cells by walking rays outwards from the eye over a square of states. The
 * constructor enters the walls before it sends the rays, since these stop at walls, and the
 * queries afterwards only read. Without walls no states are kept and everything counts as open.
 */
#include "engine/render/sight_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cinder {
namespace {

// A sixth of a cell apart where a dungeon's fog closes in.
constexpr int RAYS = 240;

}  // namespace

// Cells are centred on whole coordinates, so 1.4 lies in cell 1 and 1.6 in cell 2.
SightMap::Cell SightMap::CellOf(Vec3 position) {
    return {std::lround(position.x), std::lround(position.z)};
}

SightMap::SightMap(Vec3 eye, float range, std::span<const Cell> walls)
    : _reach(static_cast<int>(range) + 2), _middle(CellOf(eye)) {
    if (walls.empty()) return;
    const auto side = static_cast<size_t>(_reach * 2 + 1);
    _states.resize(side * side);
    for (const Cell wall : walls) {
        // Walls beyond the square are dropped. One on the eye's cell would stop each ray at its
        // start.
        if (const auto index = IndexOf(wall); index && wall != _middle) _states[*index] = State::Wall;
    }
    for (int ray = 0; ray < RAYS; ++ray) {
        // The half step keeps every ray off the axes.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(ray) + 0.5f) / RAYS;
        Look({eye.x, eye.z}, {std::sin(angle), std::cos(angle)});
    }
}

bool SightMap::IsOpenToView(Cell cell) const {
    if (_states.empty()) return true;
    const std::optional<size_t> index = IndexOf(cell);
    return index && _states[*index] == State::Seen;
}

// A wall is never open itself, so it shows through a seen neighbour on one of its four sides.
bool SightMap::MayShow(Cell cell) const {
    static const Cell STEPS[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return std::ranges::any_of(STEPS, [&](Cell step) { return IsOpenToView(cell + step); });
}

std::optional<size_t> SightMap::IndexOf(Cell cell) const {
    const Cell offset = cell - _middle;
    if (std::abs(offset.x) > _reach || std::abs(offset.y) > _reach) return std::nullopt;
    return (offset.y + _reach) * (_reach * 2 + 1) + offset.x + _reach;
}

// Walks from cell to cell, always across the border that the ray meets first.
void SightMap::Look(Vec2 from, Vec2 direction) {
    const Cell step(direction.x > 0 ? 1 : -1, direction.y > 0 ? 1 : -1);
    Cell cell = _middle;
    for (auto index = IndexOf(cell); index && _states[*index] != State::Wall; index = IndexOf(cell)) {
        _states[*index] = State::Seen;
        // These are the distances along the ray to the next border in x and in z. From (0.2, 0)
        // towards (0.6, 0.8) they are 0.5 and 0.625, so x is crossed first. A direction along an
        // axis would divide by zero.
        const Vec2 toBorder = (Vec2(cell) + Vec2(step) * 0.5f - from) / direction;
        const int axis = toBorder.x < toBorder.y ? 0 : 1;
        cell[axis] += step[axis];
    }
}

}  // namespace cinder

#pragma once

#include <glm/ext/vector_int2.hpp>

#include "engine/base/vectors.h"

namespace cinder {

// Which cells of the ground plan can be seen from a point, where walls fill whole cells up to the ceiling.
class SightMap {
public:
    // x and z.
    using Cell = glm::ivec2;

    static Cell CellOf(Vec3 position);

    // A wall on the eye's own cell hides nothing.
    SightMap(Vec3 eye, float range, std::span<const Cell> walls);

    // No wall, and a line of sight reaches it.
    bool IsOpenToView(Cell cell) const;
    // Whether what stands on that cell, reaching a little way into its neighbours, may show.
    bool MayShow(Cell cell) const;

private:
    enum class State : uint8_t { Hidden, Wall, Seen };

    std::optional<size_t> IndexOf(Cell cell) const;
    void Look(Vec2 from, Vec2 direction);

    int _reach;
    Cell _middle;
    std::vector<State> _states;
};

}  // namespace cinder

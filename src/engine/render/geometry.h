#pragma once

#include "engine/base/color.h"
#include "engine/base/vectors.h"

namespace cinder {

// The generated textures. Each is a grey pattern that shades the colour beneath it.
CINDER_ENUM(Surface, None, Wood, Brick, Stone, Rock, Ice, Earth);

inline constexpr std::array<Vec3, 4> WALL_SIDES{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

// One flat-shaded triangle, seen only from the side that its normal points to.
struct Facet {
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    std::array<Corner, 3> corners;
    Vec3 normal;
    // 0 is lit by the scene, 1 shines by itself.
    float glow;
    // Were its mesh a wall: the side that it lies on (an index of WALL_SIDES), or -1 when it is near an edge or inside.
    int wallSide;
};

struct Geometry {
    struct Part {
        Surface surface;
        std::vector<Facet> facets;
    };

    std::vector<Part> parts;
    // The corners of the box round all of it.
    Vec3 low{0};
    Vec3 high{0};
};

// Builds a list of described shapes (docs/models.md). The same description always gives the same facets.
Geometry BuildGeometry(const Node& shapes);

// A field that is written as a list of shapes. All instances of a template share what was built from it.
struct Shapes {
    std::shared_ptr<const Geometry> geometry;
};

template <>
struct Codec<Shapes> {
    static void Read(const Node& node, Shapes& shapes, Reader& reader);
};

}  // namespace cinder

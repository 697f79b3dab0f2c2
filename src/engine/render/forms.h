#pragma once

#include "engine/base/vectors.h"

namespace cinder {

// The bare surface of one shape, before it is painted and placed.
struct Form {
    struct Point {
        Vec3 position;
        // How far along the form it lies, for one that has a length of its own.
        std::optional<float> along;
        // Jitter leaves it alone, because a neighbouring tile has to meet it.
        bool isPinned = false;
    };
    struct Triangle {
        // The cross product of the edges from the first points outwards.
        std::array<size_t, 3> points;
        // Triangles of one face take one shade.
        int face;
    };

    std::vector<Point> points;
    std::vector<Triangle> triangles;
    int faceCount = 0;
    bool isTwoSided = false;
};

// A point of a limb's spine, with the limb's half width and half height there.
struct LimbJoint {
    Vec3 position;
    Vec2 radius;
};

// How a round form is swept.
struct Sweep {
    int sides;
    float arc;    // degrees, centred on +z
    bool isOpen;  // without end caps
};

namespace forms {

// Centred. The top is `taper` times the bottom.
Form Box(Vec3 size, float bevel, Vec2 taper);
Form Ball(Vec3 radii, Sweep sweep);
// A profile of (radius, height) turned about y.
Form Lathe(std::span<const Vec2> profile, Sweep sweep);
// Lies in the x-z plane.
Form Torus(float radius, float thickness, Sweep sweep);
// `smooth` further joints are curved in between each pair.
Form Limb(std::span<const LimbJoint> joints, int sides, int smooth);
// An outline in the x-y plane, which may be concave, given depth.
Form Plate(std::span<const Vec2> outline, float depth, float bevel);
// Membranes: triangles round the first point, and a grid through rows of equal length.
Form Fan(std::span<const Vec3> points);
Form Cloth(std::span<const std::vector<Vec3>> rows);
// Both lie in the x-y plane and face +z: a grid with a pinned border, and courses of stones that stand out from it.
Form Sheet(Vec2 size, Vec2 cuts);
Form Bricks(Vec2 size, Vec2 cuts, float depth, float bevel, uint32_t seed);

}  // namespace forms
}  // namespace cinder

#pragma once

#include "engine/render/forms.h"
#include "engine/render/geometry.h"
#include "engine/render/gradient.h"

namespace cinder {

CINDER_ENUM(Axis, X, Y, Z);

// How a shape's faces look. Groups and earlier entries of a list hand it on.
struct Paint {
    Gradient color;
    std::optional<Axis> along;
    std::optional<Color> top;
    std::optional<Color> under;
    std::optional<Color> spots;
    float spotShare = 0.2f;
    float vary = 0.06f;
    float glow = 0;
    Surface texture = Surface::None;
    float textureScale = 1;
    float jitter = 0;
    std::optional<int> sides;

    CINDER_FIELDS(color, along, top, under, spots, spotShare, vary, glow, texture, textureScale, jitter, sides);
};

struct Pose {
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};

    CINDER_FIELDS(at, turn, scale);
};

// One entry of a list of shapes, as docs/models.md describes it.
struct Shape : Paint {
    // Null when the entry only sets the paint for those after it.
    const Node::Entry* form = nullptr;
    float bevel = 0;
    Vec2 taper{1};
    float depth = 0.02f;
    float arc = 360;
    bool open = false;
    int smooth = 0;
    Vec2 cuts{1};

    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    int repeat = 1;
    Pose step;
    std::optional<Pose> scatter;
    int ring = 1;
    bool mirror = false;
    int seed = 0;

    CINDER_FIELDS_AFTER(Paint, bevel, taper, depth, arc, open, smooth, cuts, at, turn, scale, repeat, step, scatter,
                        ring, mirror, seed);

    // The shape points into `entry`.
    static Shape Read(const Node& entry, const Paint& inherited);

    bool IsGroup() const { return form->key == "group"; }
    Form MakeForm(uint32_t formSeed) const;
};

}  // namespace cinder

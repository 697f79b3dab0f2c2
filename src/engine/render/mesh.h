#pragma once

#include "engine/render/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/listed.h"

namespace cinder {

CINDER_ENUM(BlendMode,
            Solid,  // until its object fades
            Glass,  // lit, and as see-through as its colours say
            Add);   // unlit, and only ever brightens what is behind it

// A model, or one rigid part of a jointed one. docs/models.md describes how shapes are written.
class Mesh final : public Component, public Listed<Mesh> {
public:
    Mesh() : Listed(this) {}
    CINDER_FIELDS(Shapes, Variants, Blend, Endless, Wall, Front);

    cinder::Shapes Shapes;
    // With these, the cell that the mesh stands on decides which one is added to the shapes and by how many quarter
    // turns the whole is turned. A wall thus differs from its neighbours and is the same on every visit.
    std::vector<cinder::Shapes> Variants;
    BlendMode Blend = BlendMode::Solid;
    // Repeats it on every cell, as far as the eye reaches.
    bool Endless = false;
    // It fills its cell up to the ceiling, so neither what is behind it nor its sides against other walls are drawn.
    bool Wall = false;
    // Drawn over everything else.
    bool Front = false;
};

// Recolours every mesh at and below its object. The nearest one counts.
class Tint final : public Component {
public:
    CINDER_FIELDS(Color, Flash, FlashColor);

    // Multiplies the shapes' colours.
    cinder::Color Color;
    // At 1 they shine in the flash colour alone.
    float Flash = 0;
    cinder::Color FlashColor;
};

}  // namespace cinder

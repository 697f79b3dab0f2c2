#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/listed.h"

namespace cinder {

// The built-in pictures, all white.
CINDER_ENUM(Stamp, Glow, Dot, Flame, Smoke, Star, Ring, Shard, Square);

// What billboards and particles have in common: an unlit picture that faces the camera.
class FacingPicture : public Component {
public:
    CINDER_FIELDS(Stamp, Sprite, Additive, Front, Pull);

    cinder::Stamp Stamp = Stamp::Glow;
    // Used in place of the stamp.
    cinder::Sprite Sprite;
    // Brightens what is behind it instead of covering it.
    bool Additive = true;
    // Drawn over everything else.
    bool Front = false;
    // Brings it this much nearer without changing how it looks, so that what it surrounds does not cut it.
    float Pull = 0;
};

// One picture. Its object's roll turns it and its object's scale stretches it.
class Billboard final : public FacingPicture, public Listed<Billboard> {
public:
    Billboard() : Listed(this) {}
    CINDER_FIELDS_AFTER(FacingPicture, Size, Color, Flicker, Flat);

    Vec2 Size{1};
    cinder::Color Color;
    // The share by which its strength wavers.
    float Flicker = 0;
    // Lies in its object's x-z plane instead of facing the camera.
    bool Flat = false;
};

// A soft dark patch in its object's x-z plane, which sets a model on the ground.
class Shadow final : public Component, public Listed<Shadow> {
public:
    Shadow() : Listed(this) {}
    CINDER_FIELDS(Size, Strength);

    Vec2 Size{0.5f};
    float Strength = 0.7f;
};

}  // namespace cinder

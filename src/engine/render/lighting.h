#pragma once

#include "engine/base/vectors.h"
#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/listed.h"

namespace cinder {

// A point light. It casts no shadows, and only the few that matter most to the picture are used.
class Light final : public Component, public Listed<Light> {
public:
    Light() : Listed(this) {}
    CINDER_FIELDS(Color, Intensity, Range, Flicker);

    cinder::Color Color;
    float Intensity = 1;
    // Where its light has faded to nothing.
    float Range = 2;
    // The share by which its strength wavers.
    float Flicker = 0;
};

// The air of a place: what lights everything, and what distance does to it. It belongs to a backdrop rather than to
// the camera, so showing another backdrop changes the mood. The newest one that is shown counts.
class Atmosphere final : public Component, public Listed<Atmosphere> {
public:
    struct Air {
        Color ambient{0.2f, 0.24f, 0.34f};
        // Also the background.
        Color fog{0.02f, 0.03f, 0.05f};
        // The distances at which fog begins and at which it hides everything.
        Vec2 fogRange{1.5f, 6};
        Color sun = Color::Black();
        // Points towards the sun.
        Vec3 sunDirection{0, 1, 0};
        // From the horizon up.
        std::optional<Gradient> sky;

        CINDER_FIELDS(ambient, fog, fogRange, sun, sunDirection, sky);
    };

    Atmosphere() : Listed(this) {}
    void ListFields(FieldList& fields) override { _air.ListFields(fields); }

    // The dungeon's dark when no atmosphere is shown.
    static Air Current();

private:
    Air _air;
};

}  // namespace cinder

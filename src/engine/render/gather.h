#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"

namespace cinder {

inline constexpr size_t MAX_LIGHTS = 4;

struct PlacedLight {
    Vec3 position;
    float range;
    // With its intensity and flicker.
    Vec3 color;
};

// The shown lights that do most for the picture, strongest first.
std::vector<PlacedLight> GatherLights(const View& view);

// Fills the list with all that the view sees: what is solid from near to far, then what is blended from far to near.
void GatherTriangles(const View& view, const Atmosphere::Air& air, DrawList& list);

}  // namespace cinder

#pragma once

#include <cstdint>

#include "engine/render/billboard.h"
#include "engine/render/geometry.h"

// The pictures that the 3D view makes for itself, as one byte for each pixel.
namespace cinder {

inline constexpr int SURFACE_PIXELS = 256;
inline constexpr int STAMP_PIXELS = 64;
inline constexpr int STAMP_COUNT = ToInt(Stamp::Square) + 1;

// A square that tiles. Middle grey leaves a colour as it is.
std::vector<uint8_t> PaintSurface(Surface surface);

// The opacity of every stamp, side by side in the order of their declaration.
std::vector<uint8_t> PaintStamps();
// Where in that picture a stamp is.
Rect PlaceOfStamp(Stamp stamp);

}  // namespace cinder

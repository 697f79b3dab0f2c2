#pragma once

#include "engine/base/vectors.h"
#include "engine/render/bitmap.h"

// The game's one typeface. None of this needs graphics.
namespace cinder {

struct GlyphBitmap {
    Bitmap bitmap;  // white; empty for a space
    Vec2 pen{0};    // the start of the baseline, in pixels right and down from the top left corner
};

bool HasGlyph(char32_t code);
// How far the pen moves, as a share of the font's size. It is the same at every size, so lines break alike on every
// screen.
float GlyphAdvance(char32_t code);
// With an outline of that many pixels, gives the outline alone.
GlyphBitmap RasterizeGlyph(char32_t code, int pixels, int outline);

}  // namespace cinder

#pragma once

#include "engine/base/asset.h"
#include "engine/base/vectors.h"
#include "engine/render/bitmap.h"

namespace cinder {

// What a sprite's <svg> element says about it. Sides are in the order left, bottom, right, top, in the units of its
// viewBox, and one number stands for all four.
struct SpriteInfo {
    Vec2 size{1};
    // data-border: the margins that keep their size when it is stretched.
    Vec4 border{0};
    // data-outset: the margins that lie outside the rectangle it is shown in, for a shadow. Only with a border.
    Vec4 outset{0};
    // data-resolution: the most pixels that its longer side is worth; small for a soft glow.
    int resolution = 2040;

    bool IsSliced() const { return border != Vec4(0); }
};

// Both throw a DataError for a sprite that is missing or broken.
const SpriteInfo& DescribeSprite(const Sprite& sprite);
// `pixels` is the length of the longer side. currentColor is white, or the tint in the sprite's name, lit from above.
Bitmap RasterizeSprite(const Sprite& sprite, int pixels);

}  // namespace cinder

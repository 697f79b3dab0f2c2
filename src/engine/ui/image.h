#pragma once

#include "engine/ui/graphic.h"

namespace cinder {

// Contain and Cover keep the sprite's proportions: the one shows all of it, the other fills the rectangle.
CINDER_ENUM(ImageFit, Stretch, Contain, Cover);
// The way in which an image grows as it fills. Radial runs clockwise from the top.
CINDER_ENUM(FillDirection, Right, Left, Up, Down, Radial);

// A sprite multiplied by Color or, without a sprite, a rectangle of that colour. A sprite that declares a border is
// nine-sliced.
class Image final : public Graphic {
public:
    CINDER_FIELDS(Sprite, Color, Fit, FillAmount, FillDirection, IsAdditive, BlocksPointer);

    void Paint(Painter& painter, const Rect& rect) override;

    cinder::Sprite Sprite;
    ImageFit Fit = ImageFit::Stretch;
    // The share that is drawn, from 0 to 1.
    float FillAmount = 1;
    cinder::FillDirection FillDirection = cinder::FillDirection::Right;
    // Adds its light to what is behind it, as a glow does.
    bool IsAdditive = false;
    // Keeps the pointer from what is behind it, however transparent it is.
    bool BlocksPointer = false;
};

}  // namespace cinder

#pragma once

#include "engine/base/vectors.h"

namespace cinder {

// The part of the display that the game draws in: never wider than 9:16, so a wider window gets bars beside it.
// Everything above the platform measures it in canvas units, 1080 across and at least 1920 high, from its lower left.
class Screen {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float MIN_HEIGHT = 1920;

    static Vec2 Size();
    // The part that no notch or system bar covers.
    static Rect SafeArea();

    // The whole window, and the game's part of it, in pixels from the window's lower left.
    static Vec2 WindowPixels();
    static Rect Viewport();
    static float PixelsPerUnit();
    static Vec2 FromPixels(Vec2 windowPixel);

    // For the platform: the window's size, and how many of its pixels are covered at the top and the bottom.
    static void SetWindow(Vec2 pixels, float topInset = 0, float bottomInset = 0);
};

}  // namespace cinder

/*
 * Keeps the window's pixel size and its covered insets in three shared values that SetWindow
 * replaces, and derives the rest from them on every call. Viewport chooses the game's pixel
 * column, its width sets PixelsPerUnit, and the conversions to canvas units divide by that scale.
 */
#include "engine/base/screen.h"

#include <algorithm>
#include <cmath>

namespace cinder {
namespace {

Vec2 window{540, 960};
float coveredTop = 0;
float coveredBottom = 0;

}  // namespace

Vec2 Screen::Size() {
    return {WIDTH, window.y / PixelsPerUnit()};
}

Rect Screen::SafeArea() {
    return {{0, coveredBottom / PixelsPerUnit()}, {WIDTH, (window.y - coveredTop) / PixelsPerUnit()}};
}

Vec2 Screen::WindowPixels() {
    return window;
}

Rect Screen::Viewport() {
    const float uncovered = window.y - coveredTop - coveredBottom;
    // A 1920 by 1080 window without insets gives floor(1080 * 1080 / 1920) = 607, with the left
    // edge at 656. The lower bound of 1 keeps the scale above zero when the insets cover
    // everything.
    const float width = std::clamp(std::floor(uncovered * WIDTH / MIN_HEIGHT), 1.0f, window.x);
    const float left = std::floor((window.x - width) / 2);
    return {{left, 0}, {left + width, window.y}};
}

float Screen::PixelsPerUnit() {
    return Viewport().Size().x / WIDTH;
}

Vec2 Screen::FromPixels(Vec2 windowPixel) {
    return (windowPixel - Viewport().min) / PixelsPerUnit();
}

void Screen::SetWindow(Vec2 pixels, float topInset, float bottomInset) {
    window = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    coveredTop = topInset;
    coveredBottom = bottomInset;
}

}  // namespace cinder

/*
 * Blends seeded draws from the corners of a grid into noise, and sums sine waves over the clock
 * into a flicker.
 */
#include "engine/render/noise.h"

#include <cmath>

#include "engine/base/clock.h"

namespace cinder {

float TilingNoise(Vec2 point, Vec2 cells, uint32_t seed) {
    // Adding 1 keeps points from -1 up out of the negative, where the cast would round the wrong
    // way.
    const float x = (point.x + 1) * cells.x;
    const float y = (point.y + 1) * cells.y;
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto corner = [&](int right, int up) {
        return Dice(seed, (column + right) % static_cast<int>(cells.x), (row + up) % static_cast<int>(cells.y))
            .Signed();
    };
    const auto blend = [](float from, float to, float t) { return from + (to - from) * t * t * (3 - 2 * t); };
    return blend(blend(corner(0, 0), corner(1, 0), x - column), blend(corner(0, 1), corner(1, 1), x - column), y - row);
}

float Flicker(float amount, Vec3 place) {
    const double time = Clock::Now() + (place.x + place.z * 2) * 0.1;
    // The three weights add up to 1, so the wave stays between -1 and 1.
    const double wave = 0.45 * std::sin(time * 5.3) + 0.35 * std::sin(time * 11.9 + 1) + 0.2 * std::sin(time * 23.7);
    return 1 + amount * static_cast<float>(wave);
}

}  // namespace cinder

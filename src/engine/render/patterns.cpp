/*
 * Paints grey pictures from formulas: surfaces out of layers of tiling noise, and a strip of
 * stamps out of distances from each stamp's middle. Surface shades lie around zero, and
 * PaintSurface moves them so that zero becomes middle grey, while stamps give an opacity directly.
 * Both are clamped on their way to a byte, so layers may add up to more than the range. The seeds
 * are fixed, so each run paints the same pictures.
 */
#include "engine/render/patterns.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/noise.h"

namespace cinder {
namespace {

uint8_t ToByte(float share) {
    return static_cast<uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

// 1 below `inner`, 0 above `outer`.
float Within(float value, float inner, float outer) {
    return 1 - glm::smoothstep(inner, outer, value);
}

// The weights add up to 1, which keeps the sum between -1 and 1. Tripling a whole number of cells
// leaves it whole, so the finer layer tiles too.
float Clouds(Vec2 point, Vec2 cells, uint32_t seed) {
    return 0.65f * TilingNoise(point, cells, seed) + 0.35f * TilingNoise(point, cells * 3.0f, seed + 1);
}

// Thin wandering lines where a noise passes through zero.
float Veins(Vec2 point, Vec2 cells, float width, uint32_t seed) {
    return Within(std::abs(Clouds(point, cells, seed)), 0, width);
}

float Grain(Vec2 point) {
    return TilingNoise(point, Vec2(110), 7);
}

float BrickShade(Vec2 point) {
    const float row = std::floor(point.y * 8);
    // Each row is shifted half a brick against the one below. Over the eight rows that makes four
    // whole bricks, the width of the picture, so it still tiles from top to bottom.
    const Vec2 place(point.x * 4 + row / 2, point.y * 8);
    const Vec2 inside = glm::fract(place);
    // This is the distance to the nearest joint, in brick heights. Bricks are twice as wide as
    // high, so the sideways distance is doubled to make all joints equally thick.
    const float edge = std::min(std::min(inside.x, 1 - inside.x) * 2, std::min(inside.y, 1 - inside.y));
    // The remainder gives a brick that is cut by the picture's side the same tone on both sides.
    const float tone = Dice(3, static_cast<int>(place.x) % 4, static_cast<int>(row)).Signed();
    const float wear = Clouds(point, Vec2(16), 4);
    return 0.13f * tone + 0.1f * wear + 0.05f * Grain(point) - 0.5f * Within(edge + 0.04f * wear, 0.02f, 0.1f);
}

// Clouds in a few flat steps, each with a lit upper edge: stone that has flaked away in layers.
float Flakes(Vec2 point, Vec2 cells, uint32_t seed) {
    // Clouds from -1 to 1 become whole steps from -4 to 3.
    const auto level = [&](Vec2 place) { return std::floor(Clouds(place, cells, seed) * 3.5f); };
    const float here = level(point);
    // The difference is zero except close to a step's edge, where it brightens the higher side or
    // darkens the lower one.
    return 0.035f * here + 0.1f * (here - level(point + Vec2(0.002f, 0.006f)));
}

// A light pebble and its shadow in some of the squares of a grid.
float Pebbles(Vec2 point, float cells, uint32_t seed) {
    const Vec2 place = point * cells;
    // Seeding by square gives all of its pixels the same pebble.
    Dice dice(seed, static_cast<int>(place.x), static_cast<int>(place.y));
    if (dice.Share() > 0.25f) return 0;
    // A pebble reaches at most 0.24 / 0.9, about 0.27, from its middle. With the shift of 0.12 and
    // the shadow's 0.09 that stays below 0.5, so neighbouring squares need no look. Larger numbers
    // would cut pebbles off at the borders.
    const Vec2 offset = glm::fract(place) - 0.5f + Vec2(dice.InCube()) * 0.12f;
    const Vec2 squash = 1.4f + 0.5f * Vec2(dice.InCube());
    const auto cover = [&](Vec2 fromMiddle) {
        const Vec2 side = glm::abs(fromMiddle * squash);
        return Within(std::max({side.x, side.y, (side.x + side.y) * 0.8f}), 0.16f, 0.24f);
    };
    return (0.15f + 0.2f * dice.Share()) * cover(offset) - 0.14f * cover(offset + Vec2(0.05f, 0.09f));
}

// How much lighter or darker than its colour a surface is at that point of the unit square.
float SurfaceShade(Surface surface, Vec2 point) {
    switch (surface) {
        // Unequal cell counts stretch the noise: 3 by 36 makes long streaks along x.
        case Surface::Wood: return 0.2f * Clouds(point, {3, 36}, 1) - 0.22f * Veins(point, {2, 20}, 0.1f, 2);
        case Surface::Brick: return BrickShade(point);
        case Surface::Stone:
            return 0.8f * Flakes(point, Vec2(9), 5) + 0.09f * TilingNoise(point, Vec2(40), 6) + 0.07f * Grain(point);
        case Surface::Rock:
            return 1.3f * Flakes(point, {4, 9}, 8) + 0.06f * TilingNoise(point, Vec2(48), 9) + 0.06f * Grain(point);
        case Surface::Ice:
            return 0.16f * Clouds(point, {6, 2}, 10) + 0.6f * Flakes(point, {7, 2}, 11) + 0.04f * Grain(point);
        case Surface::Earth:
            return 0.15f * Clouds(point, Vec2(6), 12) + 0.08f * Grain(point) + Pebbles(point, 14, 13) +
                   Pebbles(point, 30, 14);
        case Surface::None: break;
    }
    return 0;
}

// `point` runs from -1 to 1 across the stamp.
float StampOpacity(Stamp stamp, Vec2 point) {
    const float radius = glm::length(point);
    // The inner edge below zero makes the glow fall off from the very middle. There it is about
    // 0.865, squared 0.75, and the factor lifts that back to about 1.
    const float glow = std::pow(Within(radius, -0.3f, 1), 2.0f) * 1.33f;
    const Vec2 side = glm::abs(point);
    switch (stamp) {
        case Stamp::Glow: return glow;
        case Stamp::Dot: return Within(radius, 0.55f, 0.95f);
        case Stamp::Flame: {
            const float height = (point.y + 1) / 2;
            // The width shrinks to nothing at both ends and is greatest a little above a quarter
            // of the height. The 0.01 below keeps the division from meeting zero.
            const float width = 1.75f * std::sqrt(height) * std::pow(1 - height, 1.3f);
            return Within(side.x / (width + 0.01f), 0.35f, 1) * Within(side.y, 0.6f, 1);
        }
        case Stamp::Smoke: return Within(radius + 0.25f * Clouds(point / 2.0f + 0.5f, Vec2(4), 1), 0.1f, 0.8f);
        case Stamp::Star: return Within(std::sqrt(side.x) + std::sqrt(side.y), 0.6f, 1) + 0.4f * glow;
        case Stamp::Ring: return Within(std::abs(radius - 0.8f), 0.02f, 0.15f);
        case Stamp::Shard: return Within(side.x * 2.2f + side.y, 0.85f, 0.95f);
        case Stamp::Square: return Within(std::max(side.x, side.y), 0.9f, 0.97f);
    }
    return 0;
}

}  // namespace

std::vector<uint8_t> PaintSurface(Surface surface) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < SURFACE_PIXELS; ++y) {
        for (int x = 0; x < SURFACE_PIXELS; ++x) {
            pixels.push_back(ToByte((1 + SurfaceShade(surface, Vec2(x, y) / float{SURFACE_PIXELS})) / 2));
        }
    }
    return pixels;
}

std::vector<uint8_t> PaintStamps() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < STAMP_PIXELS; ++y) {
        for (int x = 0; x < STAMP_PIXELS * STAMP_COUNT; ++x) {
            // Pixels are sampled at their centres, from -0.984 to 0.984, so a stamp is
            // symmetrical. In the strip, x = 130 is column 2 of stamp 2.
            const Vec2 point = (Vec2(x % STAMP_PIXELS, y) + 0.5f) * (2.0f / STAMP_PIXELS) - 1.0f;
            pixels.push_back(ToByte(StampOpacity(static_cast<Stamp>(x / STAMP_PIXELS), point)));
        }
    }
    return pixels;
}

// This must match the strip that PaintStamps lays out.
Rect PlaceOfStamp(Stamp stamp) {
    const auto index = static_cast<float>(stamp);
    return {{index / STAMP_COUNT, 0}, {(index + 1) / STAMP_COUNT, 1}};
}

}  // namespace cinder

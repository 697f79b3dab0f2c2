#pragma once

#include <cstdint>

#include "engine/base/vectors.h"

namespace cinder {

// Chance that repeats: the same seed always gives the same draws, so a model or a wall looks the same on every visit.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(Scramble(seed)) {}
    Dice(uint32_t seed, int a, int b) : Dice(Scramble(Scramble(seed) + static_cast<uint32_t>(a)) + b) {}

    uint32_t Next() { return Scramble(_state += 0x9E3779B9u); }
    // From [0, 1).
    float Share() { return static_cast<float>(Next() >> 8) / (1 << 24); }
    // From [-1, 1).
    float Signed() { return Share() * 2 - 1; }
    Vec3 InCube() { return {Signed(), Signed(), Signed()}; }

private:
    static uint32_t Scramble(uint32_t bits) {
        bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
        bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
        return bits ^ (bits >> 16);
    }

    uint32_t _state;
};

// Smooth noise from -1 to 1 over the unit square, with `cells` bumps along each side. It tiles.
float TilingNoise(Vec2 point, Vec2 cells, uint32_t seed);

// A flame's unsteady strength at this moment: about 1, and off by `amount` at most. Flames at one place agree.
float Flicker(float amount, Vec3 place);

}  // namespace cinder

#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace cinder {

// The one generator that play depends on. The operating system seeds it unless a test does.
class Random {
public:
    // From [min, max); an empty range gives min.
    static int Range(int min, int max);
    // From [min, max].
    static float Range(float min, float max);

    // Also seeds the cosmetic generator, and drops any script.
    static void Seed(uint32_t seed);

    // A script sees every whole-number draw with its bounds and may decide it; where it gives nothing, chance does.
    using Script = std::function<std::optional<int>(int min, int max)>;
    static void SetScript(Script script);
};

// For flicker, particles and the like, so that looks never change play.
class CosmeticRandom {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
};

}  // namespace cinder

/*
 * Draws from two generators, so that cosmetic draws leave the gameplay sequence untouched. A
 * script is asked first, and a draw that it decides does not advance the gameplay generator.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <random>

namespace cinder {
namespace {

std::mt19937 gameplay{std::random_device{}()};
std::mt19937 cosmetic{std::random_device{}()};
Random::Script currentScript;

int Draw(std::mt19937& generator, int min, int max) {
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator);
}

float Draw(std::mt19937& generator, float min, float max) {
    constexpr int STEPS = 1 << 24;
    // Drawn before the range is checked, so an empty float range still advances the generator,
    // unlike an empty int range. Steps 0 to 2^24 are all exact as floats, and the last makes share
    // 1.
    const float share = static_cast<float>(Draw(generator, 0, STEPS + 1)) / STEPS;
    return max <= min ? min : std::min(min + share * (max - min), max);
}

}  // namespace

int Random::Range(int min, int max) {
    if (currentScript) {
        if (const std::optional<int> scripted = currentScript(min, max)) return *scripted;
    }
    return Draw(gameplay, min, max);
}

float Random::Range(float min, float max) {
    return Draw(gameplay, min, max);
}

void Random::Seed(uint32_t seed) {
    gameplay.seed(seed);
    cosmetic.seed(~seed);
    currentScript = nullptr;
}

void Random::SetScript(Script script) {
    currentScript = std::move(script);
}

int CosmeticRandom::Range(int min, int max) {
    return Draw(cosmetic, min, max);
}

float CosmeticRandom::Range(float min, float max) {
    return Draw(cosmetic, min, max);
}

}  // namespace cinder

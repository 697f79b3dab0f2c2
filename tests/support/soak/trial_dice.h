#pragma once

#include <iterator>
#include <random>

namespace cinder {

// A trial's own chance, apart from the game's.
class TrialDice {
public:
    explicit TrialDice(uint32_t seed) : _generator(seed) {}

    uint32_t Seed() { return _generator(); }
    int Below(size_t bound) { return static_cast<int>(_generator() % bound); }
    bool OneIn(int cases) { return Below(cases) == 0; }
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_generator); }
    // The choices must not be empty.
    auto Pick(const auto& choices) { return std::begin(choices)[Below(std::size(choices))]; }

private:
    std::mt19937 _generator;
};

}  // namespace cinder

/*
 * Works out a cloud of particles from the clock, a seed and the settings, and keeps no particle
 * between frames. Sample repeats one index's draws for its present life, and Alive collects those
 * that exist. LateUpdate keeps the moment from which streams and bursts count their time.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/noise.h"

namespace cinder {
namespace {

// Shares of a life over which a particle fades in and out.
constexpr float FADE_IN = 0.12f;
constexpr float FADE_OUT = 0.35f;

// Points outside the unit ball are pulled onto its surface, so the result is never longer than 1.
Vec3 InBall(Dice& dice) {
    const Vec3 point = dice.InCube();
    return point / std::max(1.0f, glm::length(point));
}

}  // namespace

void Particles::OnCreate() {
    _seed = CosmeticRandom::Range(0, 1 << 30);
    _shownAt = Clock::Now();
}

void Particles::LateUpdate() {
    // A frame without this update makes a stream or burst start over.
    if (_lastShownFrame != Clock::Frame() - 1) _shownAt = Clock::Now();
    _lastShownFrame = Clock::Frame();
}

std::vector<Particles::Particle> Particles::Alive() const {
    // The extra life puts each index of a steady cloud past its first birth, even when the clock
    // reads 0.
    const double time = _emission == Emission::Steady ? Clock::Now() + _life : Clock::Now() - _shownAt;
    std::vector<Particle> alive;
    for (int index = 0; index < _count && _life > 0; ++index) {
        if (const std::optional<Particle> particle = Sample(index, time)) alive.push_back(*particle);
    }
    return alive;
}

float Particles::Reach() const {
    const float start = glm::length(_area) / 2;
    const float speed = glm::length(_velocity) + glm::length(_spread) + std::abs(_outward) * start;
    return start + speed * _life + glm::length(_gravity) * _life * _life / 2 + _sway + std::max(_size.x, _size.y);
}

// Each index is reborn once in every span of a life, with new draws; the indices take turns evenly.
std::optional<Particles::Particle> Particles::Sample(int index, double time) const {
    const bool isBurst = _emission == Emission::Burst;
    // With 12 indices and a life of 1, index 3 lags by 0.25: at time 2 it has 1.75 lives behind
    // it, so it is in its second at age 0.75.
    const double lives = time / _life - (isBurst ? 0.0 : static_cast<double>(index) / _count);
    if (lives < 0 || (isBurst && lives >= 1)) return std::nullopt;
    const auto age = static_cast<float>((lives - std::floor(lives)) * _life);
    // The difference is the moment of birth. A stream that has run out bears no more, but those
    // alive finish their lives.
    if (_emission == Emission::Stream && _duration > 0 && time - age > _duration) return std::nullopt;

    Dice dice(_seed, index, static_cast<int>(lives));
    // Chance shortens a life to between 70 and 100 percent, and the index stays empty for the rest
    // of its turn.
    const float share = age / (_life * (1 - 0.3f * dice.Share()));
    if (share >= 1) return std::nullopt;

    const Vec3 start = dice.InCube() * _area * 0.5f;
    const Vec3 launch = _velocity + InBall(dice) * _spread + start * _outward;
    const float slowing = std::exp(-_drag * age);
    // This is the distance covered at a speed that decays with drag. Without drag the formula
    // would divide by zero.
    const float travel = _drag > 0 ? (1 - slowing) / _drag : age;
    const float phase = dice.Share() * 6.3f + age * (1.5f + dice.Share());
    const Vec3 sway = Vec3(std::sin(phase), 0, std::cos(phase * 0.8f)) * _sway * share;

    Color color = _color.At(share);
    color.a *= std::min({1.0f, isBurst ? 1 : share / FADE_IN, (1 - share) / FADE_OUT});
    return Particle{
        .position = start + launch * travel + _gravity * (age * age / 2) + sway,
        .velocity = launch * slowing + _gravity * age,
        .size = std::lerp(_size.x, _size.y, share) * (1 + 0.3f * dice.Signed()),
        .roll = _spin * dice.Signed() * (age + 2),
        .color = color,
    };
}

}  // namespace cinder

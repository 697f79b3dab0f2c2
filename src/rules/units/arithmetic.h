#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Cards can double a stance or feed a power with itself for as long as a battle lasts. Such numbers stop at the ends
// of the integer range and never wrap.
namespace cinder {

constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int Plus(int a, int b) {
    return Saturate(int64_t{a} + b);
}
constexpr int Minus(int a, int b) {
    return Saturate(int64_t{a} - b);
}
constexpr int Times(int a, int b) {
    return Saturate(int64_t{a} * b);
}

// Half, rounded towards the larger number.
constexpr int HalfUp(int value) {
    return value - (value >> 1);
}

inline int Ceiling(float value) {
    constexpr float BEYOND_RANGE = 1e10f;
    return Saturate(static_cast<int64_t>(std::ceil(std::clamp(value, -BEYOND_RANGE, BEYOND_RANGE))));
}

// The product in single precision, rounded up.
inline int Scale(int value, float factor) {
    return Ceiling(factor * static_cast<float>(value));
}

}  // namespace cinder

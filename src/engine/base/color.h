#pragma once

#include "engine/base/fields.h"

namespace cinder {

// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float share);

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name from palette.yaml. Either may end in "/" and an opacity: "night/0.6".
std::optional<Color> ParseColor(std::string_view text);
// "#RRGGBBAA", as a colour tag takes it.
std::string ToHex(Color color);

template <>
struct Codec<Color> {
    static void Read(const Node& node, Color& value, Reader&);
    static Node Write(Color value);
};

}  // namespace cinder

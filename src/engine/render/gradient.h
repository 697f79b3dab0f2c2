#pragma once

#include "engine/base/color.h"

namespace cinder {

// Evenly spaced colours, written as a list or as one colour.
struct Gradient {
    std::vector<Color> stops{Color::White()};

    Color At(float share) const;
};

template <>
struct Codec<Gradient> {
    static void Read(const Node& node, Gradient& gradient, Reader& reader);
};

}  // namespace cinder

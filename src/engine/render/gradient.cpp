/*
 * Blends between evenly spaced stops, and reads a node so that at least one stop is left, which
 * the lookup relies on.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace cinder {

Color Gradient::At(float share) const {
    const size_t last = stops.size() - 1;
    // With three stops, a share of 0.75 gives place 1.5, halfway between the second and the third.
    const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(last);
    const auto before = static_cast<size_t>(place);
    return before == last ? stops[last] : Lerp(stops[before], stops[before + 1], place - static_cast<float>(before));
}

void Codec<Gradient>::Read(const Node& node, Gradient& gradient, Reader& reader) {
    if (node.IsList()) {
        Codec<std::vector<Color>>::Read(node, gradient.stops, reader);
        if (gradient.stops.empty()) node.Fail("a gradient needs a colour");
    } else {
        gradient.stops.resize(1);
        Codec<Color>::Read(node, gradient.stops[0], reader);
    }
}

}  // namespace cinder

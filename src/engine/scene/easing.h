#pragma once

#include "engine/base/enum.h"

namespace cinder {

// How a value travels to a key. Back overshoots a little and settles; Step jumps on arrival.
CINDER_ENUM(Easing, Linear, In, Out, InOut, Back, Step);

// Maps the share of the time that has passed, 0 to 1, to the share of the way.
constexpr float Ease(Easing easing, float t) {
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left * left;
        case Easing::InOut: return t * t * (3 - 2 * t);
        case Easing::Back: return 1 - left * left * (2.7f * left - 1.7f);
        case Easing::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace cinder

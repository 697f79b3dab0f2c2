#pragma once

#include "engine/base/random.h"

namespace cinder {

// Always makes its draw, even at 0 and 100: the number and order of draws is part of the rules.
inline bool RollPercent(int chance) {
    return Random::Range(0, 100) < chance;
}

}  // namespace cinder

#pragma once

#include "engine/base/enum.h"

namespace cinder {

// A monster's body size, and the budget that the sizes in one group must fit.
CINDER_ENUM(Weight, S = 2, M = 4, L = 6, LL = 8, XL = 10);

}  // namespace cinder

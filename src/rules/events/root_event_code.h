#pragma once

#include "engine/base/enum.h"

namespace cinder {

// The routes of the story, each with its own ending. Every run starts on A.
CINDER_ENUM(RootEventCode, None = -1, A = 0, B, C, D, E, F, G);

}  // namespace cinder

#pragma once

#include "engine/base/enum.h"

namespace cinder {

// The help pages, each shown once to a saved game. The values are saved.
CINDER_ENUM(TutorialType, None, Move1, Move2, Search, Door, Survive1, Survive2, Survive3, Survive4, Battle1, Battle2,
            Battle3, Battle4, Reward, Ladder, Junk);

}  // namespace cinder

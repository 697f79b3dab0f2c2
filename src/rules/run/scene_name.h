#pragma once

#include "engine/base/enum.h"

namespace cinder {

// The values are saved. Load, Town, Map, Quest and Cloud are never loaded.
CINDER_ENUM(SceneName, NONE = -1, Load = 0, Title, Town, Map, Dungeon, Quest, Battle, Cloud, Ending, Result, PowerUp);

}  // namespace cinder

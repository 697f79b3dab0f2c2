#include "battle/battle_components.h"

#include "engine/scene/registry.h"

namespace cinder {

void RegisterBattleComponents() {}

}  // namespace cinder

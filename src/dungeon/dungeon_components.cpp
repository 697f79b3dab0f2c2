#include "dungeon/dungeon_components.h"

#include "engine/scene/registry.h"

namespace cinder {

void RegisterDungeonComponents() {}

}  // namespace cinder

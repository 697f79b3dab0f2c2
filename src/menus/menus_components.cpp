#include "menus/menus_components.h"

#include "engine/scene/registry.h"

namespace cinder {

void RegisterMenusComponents() {}

}  // namespace cinder

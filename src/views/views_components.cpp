#include "views/views_components.h"

#include "engine/scene/registry.h"

namespace cinder {

void RegisterViewsComponents() {}

}  // namespace cinder

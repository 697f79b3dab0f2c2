#include "camp/camp_components.h"

#include "engine/scene/registry.h"

namespace cinder {

void RegisterCampComponents() {}

}  // namespace cinder

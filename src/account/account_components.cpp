#include "account/account_components.h"

#include "engine/scene/registry.h"

namespace cinder {

void RegisterAccountComponents() {}

}  // namespace cinder

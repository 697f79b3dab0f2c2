/*
 * Registers the three account components with the scene registry through a single call.
 */
#include "account/account_components.h"

#include "account/cloud_controller.h"
#include "account/localize_controller.h"
#include "engine/scene/registry.h"

namespace cinder {

void RegisterAccountComponents() {
    RegisterComponents<CloudController, LocalizeController, NetworkController>();
}

}  // namespace cinder

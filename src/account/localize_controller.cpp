/*
 * Sets the label once, at creation: entry 0 for Japanese devices, entry 1 otherwise.
 */
#include "account/localize_controller.h"

#include "engine/platform/device.h"

namespace cinder {

void LocalizeController::OnCreate() {
    _localizeNo = Device::Language() == SystemLanguage::Japanese ? 0 : 1;
    if (Text && Lozalize.size() > 1) Text->SetText(Lozalize[_localizeNo]);
}

}  // namespace cinder

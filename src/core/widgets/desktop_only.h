#pragma once

#include "engine/scene/component.h"
#include "rules/sheets/system_data.h"

namespace cinder {

// Hides its object on a phone: for what speaks of keys or of the application's window.
class DesktopOnly final : public Component {
    void OnCreate() override {
        if (!SystemData::Instance().IsPC()) GetObject().SetActive(false);
    }
};

}  // namespace cinder

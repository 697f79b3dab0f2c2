#pragma once

#include "engine/scene/component.h"
#include "engine/scene/listed.h"

namespace cinder {

// While one is shown, InputManager reports no key and no pad. It is for a screen that covers the scene and its windows
// without being a modal window.
class KeyShield final : public Component, public Listed<KeyShield> {
public:
    KeyShield() : Listed(this) {}

    static bool IsUp() {
        for (const KeyShield* shield : All()) {
            if (shield->GetObject().IsShown()) return true;
        }
        return false;
    }
};

}  // namespace cinder

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace cinder {

// For what acts while it is held, where a button acts on a click.
class PressHandler final : public Component, public PointerHandler {
public:
    CINDER_FIELDS(_onDown, _onUp);

    void OnPointerDown() override { RunIfSet(_onDown); }
    void OnPointerUp() override { RunIfSet(_onUp); }

private:
    Action _onDown;
    Action _onUp;
};

}  // namespace cinder

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace cinder {

// A value from 0 to 1 that follows the pointer from left to right.
class Slider final : public Component, public PointerHandler {
public:
    CINDER_FIELDS(Value, OnValueChanged, _fill, _knob);

    void OnPointerDown() override;
    void OnPointerUp() override;

    float Value = 0;
    // Runs when the player changes the value, not when code does.
    Action OnValueChanged;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void FollowPointer();

    Handle<Image> _fill;
    // Travels the width of its parent, which is the track.
    Handle<Object> _knob;
    bool _isHeld = false;
};

}  // namespace cinder

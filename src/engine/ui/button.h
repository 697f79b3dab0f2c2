#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace cinder {

// Takes the pointer for its rectangle and makes its object, with all below it, look pressed or disabled. What a press
// does is up to another PointerHandler on the object.
class Button final : public Component, public PointerHandler {
public:
    CINDER_FIELDS(Interactable, PressedSprite, DisabledSprite, PressedScale, PressedTint, DisabledTint);

    bool IsPressed() const { return _isHeld && Interactable; }

    // The look is applied while drawing, so it never disturbs what code or clips have set.
    const Sprite& Face(const Sprite& usual) const;
    Color Tint() const;
    float Scale() const { return IsPressed() ? PressedScale : 1; }

    void OnPointerDown() override { _isHeld = true; }
    void OnPointerUp() override { _isHeld = false; }

    // When false, no handler on the object hears the pointer; it still covers what is behind it.
    bool Interactable = true;
    // If set, these stand in for the sprite of the object's own Image.
    Sprite PressedSprite;
    Sprite DisabledSprite;
    float PressedScale = 1;
    Color PressedTint{0.82f, 0.82f, 0.82f};
    Color DisabledTint{0.55f, 0.55f, 0.58f};

private:
    bool _isHeld = false;
};

}  // namespace cinder

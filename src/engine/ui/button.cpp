/*
 * The disabled look wins over the pressed one, and the usual sprite serves where no other is set.
 */
#include "engine/ui/button.h"

namespace cinder {

const Sprite& Button::Face(const Sprite& usual) const {
    if (!Interactable && DisabledSprite) return DisabledSprite;
    return IsPressed() && PressedSprite ? PressedSprite : usual;
}

Color Button::Tint() const {
    if (!Interactable) return DisabledTint;
    return IsPressed() ? PressedTint : Color::White();
}

}  // namespace cinder

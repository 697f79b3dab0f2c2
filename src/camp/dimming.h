/*
 * Keeps the camp's dimming values in one place, with helpers that also restore the full look when
 * the thing is usable.
 */
#pragma once

#include "engine/ui/image.h"

// How the camp draws what cannot be used now.
namespace cinder {

// Alpha stays 1, so a slot turns darker without becoming transparent.
inline constexpr Color DIMMED_PICTURE{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color DIMMED_FRAME{0.65f, 0.65f, 0.65f, 1};
inline constexpr float DIMMED_NAME_ALPHA = 0.55f;
inline constexpr float DIMMED_ALPHA = 0.2f;

inline void TintSlot(Image& picture, Image& frame, bool isUsable) {
    picture.Color = isUsable ? Color::White() : DIMMED_PICTURE;
    frame.Color = isUsable ? Color::White() : DIMMED_FRAME;
}

inline void FadeUnless(Object& object, bool isUsable) {
    object.alpha = isUsable ? 1 : DIMMED_ALPHA;
}

}  // namespace cinder

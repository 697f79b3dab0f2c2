#pragma once

#include "engine/base/vectors.h"
#include "engine/input/keys.h"

namespace cinder {

// What the player does, as it stands for the whole of this frame. A press and its release never fall in one frame,
// so whoever looks once a frame sees both.
class Input {
public:
    // The first mouse button or the touch. Its position is in canvas units.
    static Vec2 PointerPosition();
    // Went down this frame.
    static bool IsPointerDown();
    // From the frame it went down to the one before it went up.
    static bool IsPointerHeld();
    static bool IsPointerUp();
    // Notches turned this frame; positive is away from the player.
    static float WheelDelta();
    // With it a second finger takes the pointer over; without, that finger is ignored.
    static void SetMultiTouch(bool isEnabled);

    // The names are bound to keys in input.yaml; any other name throws. An axis is -1, 0 or 1.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // In between, the keyboard writes text and reaches no axis or button.
    static void StartTextInput();
    static void StopTextInput();
    static bool IsTextInputOn();
    // What was typed or pasted this frame, as UTF-8. It never shares a frame with an edit key, which keeps their order.
    static const std::string& TypedText();
    // What the input method is still working on.
    static const std::string& Composition();
    // Pressed or repeated this frame.
    static const std::vector<EditKey>& EditKeys();
};

}  // namespace cinder

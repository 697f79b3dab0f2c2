#pragma once

#include <SDL.h>

#include "engine/input/input_system.h"

namespace cinder {

class GlWindow;

// Turns SDL's mouse, touch, keyboard, text and pad events into the input system's.
class SdlInput {
public:
    explicit SdlInput(const GlWindow& window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Translate(const SDL_Event& event, InputSystem& input);
    // Has the system's input method or screen keyboard follow Input::IsTextInputOn.
    void FollowTextInput();

private:
    input_event::Pointer Mouse(input_event::Pointer::Phase phase, int x, int y) const;
    void TranslateStick(const SDL_ControllerAxisEvent& event, InputSystem& input);

    const GlWindow& _window;
    bool _hasPads;
    std::bitset<KEY_COUNT> _tilted;
};

}  // namespace cinder

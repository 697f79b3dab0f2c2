/*
 * Turns SDL's events into the engine's own and sends them to the InputSystem. Translate chooses by
 * the event's type, and helpers map keys and pad buttons or place pointers on the canvas. Mouse
 * and touch both become Pointer events, told apart by finger id. The left stick becomes four keys,
 * whose held state is kept in _tilted from one event to the next. Events without a case are
 * dropped.
 */
#include "engine/platform/sdl_input.h"

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/platform/gl_window.h"

namespace cinder {
namespace {

using Phase = input_event::Pointer::Phase;

constexpr int64_t MOUSE_FINGER = -1;

std::optional<Key> KeyOf(SDL_Scancode code) {
    // Scancodes tell where a key sits, not what is printed on it: W on a US keyboard and Z on a
    // French one are the same key here. The sum needs Key's letters to run from A to Z without a
    // gap, as SDL's do.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key{ToInt(Key::A) + code - SDL_SCANCODE_A};
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        default: return std::nullopt;
    }
}

// Buttons that have no Key, such as Start, give nothing, and Translate then sends nothing.
std::optional<Key> KeyOf(const SDL_ControllerButtonEvent& event) {
    switch (event.button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLB;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRB;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        default: return std::nullopt;
    }
}

// `share` counts from the window's upper left.
Vec2 ToCanvas(Vec2 share) {
    // Screen's pixels are counted from the bottom, hence the flip. In a window of 540 by 960, a
    // share of (0.25, 0.1) becomes the pixel (135, 864).
    return Screen::FromPixels(Vec2(share.x, 1 - share.y) * Screen::WindowPixels());
}

// SDL already gives touches as shares of the window from 0 to 1, so no division by its size is
// needed as it is for the mouse.
input_event::Pointer Finger(Phase phase, const SDL_TouchFingerEvent& event) {
    return {phase, ToCanvas({event.x, event.y}), event.fingerId};
}

void TranslateKey(const SDL_KeyboardEvent& event, InputSystem& input) {
    const bool isDown = event.state == SDL_PRESSED;
    // Goes by the letter and not the key's place, so the shortcut follows the player's layout.
    // This press goes out as text in place of a KeyChange, while the release of V is still sent as
    // one.
    if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        input.Send(input_event::Text{pasted.get()});
    } else if (const std::optional<Key> key = KeyOf(event.keysym.scancode)) {
        input.Send(input_event::KeyChange{*key, isDown});
    }
}

}  // namespace

// Pads are optional: when their subsystem does not start, the game goes on without them, and the
// destructor must not quit what was never started.
SdlInput::SdlInput(const GlWindow& window)
    : _window(window), _hasPads(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    // Touches arrive as finger events already; without this, SDL would send them a second time as
    // mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that gives the window focus count as a click in the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

SdlInput::~SdlInput() {
    if (_hasPads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Translate(const SDL_Event& event, InputSystem& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.Send(Mouse(event.button.state ? Phase::Down : Phase::Up, event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return input.Send(Mouse(Phase::Move, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input.Send(input_event::Wheel{event.wheel.preciseY});

        case SDL_FINGERDOWN: return input.Send(Finger(Phase::Down, event.tfinger));
        case SDL_FINGERMOTION: return input.Send(Finger(Phase::Move, event.tfinger));
        case SDL_FINGERUP: return input.Send(Finger(Phase::Up, event.tfinger));

        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key, input);
        case SDL_TEXTINPUT: return input.Send(input_event::Text{event.text.text});
        case SDL_TEXTEDITING: return input.Send(input_event::Composition{event.edit.text});

        // SDL sends a pad's buttons and axes only once it is open. Here `which` is a device index,
        // but on removal it is an instance id, hence the lookup there.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_CONTROLLERAXISMOTION: return TranslateStick(event.caxis, input);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<Key> key = KeyOf(event.cbutton)) {
                input.Send(input_event::KeyChange{*key, event.cbutton.state == SDL_PRESSED});
            }
            return;

        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Send(input_event::FocusLost{});
            return;
    }
}

void SdlInput::FollowTextInput() {
    // Acts only on a difference, since this runs every frame and SDL's text input should not be
    // started over each time.
    if (Input::IsTextInputOn() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::IsTextInputOn() ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Mouse events are measured in points, so they are divided by Points() and not Pixels(). At (135,
// 96) in 540 by 960 points the share is (0.25, 0.1), however dense the display.
input_event::Pointer SdlInput::Mouse(Phase phase, int x, int y) const {
    return {phase, ToCanvas(Vec2(x, y) / _window.Points()), MOUSE_FINGER};
}

void SdlInput::TranslateStick(const SDL_ControllerAxisEvent& event, InputSystem& input) {
    // A way lets go later than it takes hold, so that a stick that trembles at the edge does not chatter.
    constexpr float TAKES_HOLD = 0.55f;
    constexpr float LETS_GO = 0.4f;
    const auto tilt = [&](Key way, float amount) {
        // Amounts of 0.5, 0.6, 0.5 and 0.3 in turn give nothing, a press, nothing and a release.
        const bool isTilted = amount > (_tilted[ToInt(way)] ? LETS_GO : TAKES_HOLD);
        if (isTilted != _tilted[ToInt(way)]) input.Send(input_event::KeyChange{way, isTilted});
        _tilted[ToInt(way)] = isTilted;
    };

    const float amount = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // Both ways hear of each change, because a stick can be thrown across without an event in
        // the middle. Going from -0.8 to 0.8 lets go of StickLeft first and then presses
        // StickRight.
        tilt(Key::StickLeft, -amount);
        tilt(Key::StickRight, amount);
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        tilt(Key::StickUp, -amount);
        tilt(Key::StickDown, amount);
    }
}

}  // namespace cinder

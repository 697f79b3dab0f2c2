/*
 * Answers questions about input straight from the fields of the current InputSystem and keeps no
 * state of its own. Presses and releases come from comparing the present state with the one
 * BeginFrame saved, so they need one BeginFrame per frame. Access goes through State, which throws
 * when there is no input system.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace cinder {
namespace {

InputSystem& State() {
    return InputSystem::Current();
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State()._pointerPosition;
}

bool Input::IsPointerDown() {
    return State()._isHeld && !State()._wasHeld;
}

bool Input::IsPointerHeld() {
    return State()._isHeld;
}

bool Input::IsPointerUp() {
    return !State()._isHeld && State()._wasHeld;
}

float Input::WheelDelta() {
    return State()._wheel;
}

void Input::SetMultiTouch(bool isEnabled) {
    State()._isMultiTouch = isEnabled;
}

float Input::GetAxisRaw(std::string_view name) {
    const auto& axis = State().AxisKeys(name);
    // Each any() counts as 0 or 1, so keys held on both sides give 1 - 1 = 0, and two keys on one
    // side still give 1.
    return static_cast<float>((State()._keys & axis.positive).any() - (State()._keys & axis.negative).any());
}

bool Input::GetButton(std::string_view name) {
    return (State()._keys & State().ButtonKeys(name)).any();
}

bool Input::GetButtonDown(std::string_view name) {
    const auto& keys = State().ButtonKeys(name);
    // All keys of a button act as one: a second key pressed while the first is held is no new
    // press, and GetButtonUp waits for the last one to be let go.
    return (State()._keys & keys).any() && (State()._keysBefore & keys).none();
}

bool Input::GetButtonUp(std::string_view name) {
    const auto& keys = State().ButtonKeys(name);
    return (State()._keys & keys).none() && (State()._keysBefore & keys).any();
}

void Input::StartTextInput() {
    InputSystem& state = State();
    state._isTextInputOn = true;
    for (const Key key : MembersOf<Key>()) {
        // A key held at this moment is let go, so its button reports an up in this frame if it was
        // down in the last. Pad keys stay as they are.
        if (IsOnKeyboard(key)) state._keys.reset(ToInt(key));
    }
}

void Input::StopTextInput() {
    State()._isTextInputOn = false;
    // A leftover composition would make ApplyEditKey swallow edit keys when text input starts
    // again.
    State()._composition.clear();
}

bool Input::IsTextInputOn() {
    return State()._isTextInputOn;
}

const std::string& Input::TypedText() {
    return State()._typedText;
}

const std::string& Input::Composition() {
    return State()._composition;
}

const std::vector<EditKey>& Input::EditKeys() {
    return State()._editKeys;
}

}  // namespace cinder

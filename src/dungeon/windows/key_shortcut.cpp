/*
 * Polls the pad button chosen in _button each frame and runs the click callback of the
 * ButtonController beside it. The object must sit below a WindowAnimationController, which is used
 * without a null test.
 */
#include "dungeon/windows/key_shortcut.h"

#include "core/hub/game_manager.h"
#include "core/input/input_manager.h"
#include "core/widgets/button_controller.h"
#include "core/windows/window_animation_controller.h"

namespace cinder {

void KeyShortcut::Update() {
    if (!IsPressed()) return;
    const auto& window = *GetObject().GetComponentInParent<WindowAnimationController>();
    // A window that is already leaving is ruled out, so a second press during its closing does not
    // run the callback again.
    if (window.IsOpen() && !window.IsLeaving() && GameManager::Instance().IsTopModal(window.GetObject())) {
        RunIfSet(GetComponent<ButtonController>()->OnClickCallback);
    }
}

bool KeyShortcut::IsPressed() const {
    const InputManager& input = InputManager::Instance();
    switch (_button) {
        case PadButton::A: return input.IsButtonDownA;
        case PadButton::B: return input.IsButtonDownB;
        case PadButton::LB: return input.IsButtonDownLB;
        case PadButton::RB: return input.IsButtonDownRB;
    }
    return false;
}

}  // namespace cinder

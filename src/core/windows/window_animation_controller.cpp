/*
 * Takes a window through opening, closing and hiding. Each request sets the mode, stores an action
 * and shuts the pointer gate, and FinishAnimation then runs the action and does what the mode
 * calls for. The gate opens again only when an opening has finished.
 */
#include "core/windows/window_animation_controller.h"

#include "core/windows/canvas_base_controller.h"
#include "engine/scene/animator.h"
#include "engine/ui/pointer_gate.h"

namespace cinder {

void WindowAnimationController::Open(Action onCompleted, Handle<CanvasBaseController> lasttimeCanvas) {
    if (IsClosing()) return;
    _mode = Mode::Open;
    _onCompleted = std::move(onCompleted);
    _lasttimeCanvas = lasttimeCanvas;
    if (_lasttimeCanvas) _lasttimeCanvas->GetObject().SetActive(false);
    _panel->SetActive(true);
    SetPointerGate(false);

    Animator& animator = *GetComponent<Animator>();
    animator.SetBool(ParamIsOpen, true);
    // From the start, also for a parent that was switched off in its open pose.
    animator.Play(OPEN_STATE);
}

void WindowAnimationController::Close(Action onCompleted) {
    Leave(Mode::Close, std::move(onCompleted));
}

void WindowAnimationController::Hide(Action onCompleted) {
    Leave(Mode::Hide, std::move(onCompleted));
}

void WindowAnimationController::Leave(Mode mode, Action onCompleted) {
    // The first request to leave wins, and the action of a later one is dropped without running.
    if (IsLeaving()) return;
    // Has to be read before the mode is overwritten, as it decides whether there is a clip to wait
    // for.
    const bool wasOpened = _mode == Mode::Open;
    _mode = mode;
    _onCompleted = std::move(onCompleted);
    SetPointerGate(false);
    GetComponent<Animator>()->SetBool(ParamIsOpen, false);
    if (!wasOpened) StartRoutine(FinishUnseen());
}

// A window that was never opened has no clip to wait for. Its creator may still be holding it, hence the frame.
Routine WindowAnimationController::FinishUnseen() {
    co_await NextFrame{};
    FinishAnimation();
}

void WindowAnimationController::FinishAnimation() {
    const Mode finished = _mode;
    if (finished == Mode::Hide) _isOpen = false;
    // The member is emptied first, so an action that opens or closes the window can store a new
    // one without losing it.
    RunIfSet(std::exchange(_onCompleted, {}));
    // The action may have destroyed the window or started another change. If it closes the window
    // at the end of the opening, the mode is now Close, and the window must not be marked as open.
    if (!IsAlive() || _mode != finished) return;

    if (finished == Mode::Open) FinishOpening();
    if (finished == Mode::Close) FinishClosing();
}

void WindowAnimationController::FinishOpening() {
    _isOpen = true;
    SetPointerGate(true);
    if (auto* window = _panel->GetComponent<CanvasBaseController>()) window->OnOpenWindow();
}

void WindowAnimationController::FinishClosing() {
    if (_lasttimeCanvas) {
        // Undoes the switch-off from Open, then plays the parent's opening clip again.
        _lasttimeCanvas->GetObject().SetActive(true);
        _lasttimeCanvas->Open({}, {});
    }
    // Hiding ends without this step, so a hidden window can be opened again.
    _panel->Destroy();
}

void WindowAnimationController::SetPointerGate(bool isOpen) {
    if (auto* gate = GetComponent<PointerGate>()) gate->IsOpen = isOpen;
}

}  // namespace cinder

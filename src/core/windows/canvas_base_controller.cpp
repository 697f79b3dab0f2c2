/*
 * Ties a window's life to the hub's modal state and to its animation controller. Creation
 * registers the window as modal, and Close or destruction takes it out again. Input reaches the
 * subclass only while the controller reports the window open.
 */
#include "core/windows/canvas_base_controller.h"

#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"

namespace cinder {

void CanvasBaseController::OnCreate() {
    if (!_windowAnimationController) _windowAnimationController = GetComponent<cinder::WindowAnimationController>();
    GameManager::Instance().SetModal(GetObject());
}

void CanvasBaseController::Update() {
    if (_windowAnimationController->IsOpen()) UpdateInput();
}

void CanvasBaseController::OnDestroy() {
    if (GameManager* hub = GameManager::FindInstance()) hub->RemoveModal(GetObject());
}

void CanvasBaseController::Open(Action onClose, Handle<CanvasBaseController> lasttimeCanvas) {
    if (!IsAlive() || _windowAnimationController->IsClosing()) return;
    _onClose = std::move(onClose);
    SoundManager::Instance().PlaySE(_openSE);
    // A closing child reopens this window without naming a parent, so the one already known has to
    // survive that call.
    if (!_lasttimeCanvas) _lasttimeCanvas = lasttimeCanvas;
    _windowAnimationController->Open({}, _lasttimeCanvas);
}

void CanvasBaseController::Close(Action onClosed) {
    if (IsLeaving()) return;
    // The window does not count as leaving yet, so a Close made inside the callback must find the
    // member empty, or it would run twice.
    RunIfSet(std::exchange(_onClose, {}));
    GameManager::Instance().RemoveModal(GetObject());
    _windowAnimationController->Close(std::move(onClosed));
}

void CanvasBaseController::Destroy() {
    GetObject().Destroy();
}

}  // namespace cinder

/*
 * Turns pointer events into one callback: without a delay a click fires it, otherwise Update fills
 * the bar during the hold and fires when it is full.
 */
#include "core/widgets/button_controller.h"

#include "engine/base/clock.h"

namespace cinder {

void ButtonController::Start() {
    if (DelayBarImage) DelayBarImage->FillAmount = 0;
}

void ButtonController::OnPointerClick() {
    if (DelayTime <= 0) RunIfSet(OnClickCallback);
}

void ButtonController::Update() {
    if (!_isButton || DelayTime <= 0 || !DelayBarImage) return;
    DelayBarImage->FillAmount += Clock::Delta() / DelayTime;
    if (DelayBarImage->FillAmount < 1) return;
    // Ends the hold before the callback, so a finger that stays down does not fire again.
    EndHold();
    RunIfSet(OnClickCallback);
}

void ButtonController::EndHold() {
    _isButton = false;
    if (DelayBarImage) DelayBarImage->FillAmount = 0;
}

}  // namespace cinder

/*
 * Fills one window that serves as a question or a message, then runs the action of the button
 * touched and closes. Init chooses the visible parts, and the buttons are bound later, in
 * StartCanvas.
 */
#include "core/windows/canvas_dialog_controller.h"

#include "core/sound/sound_manager.h"

namespace cinder {

void CanvasDialogController::Init(const std::string& text, Action yesAction, Action noAction) {
    _dialogText->SetText(text);
    _yesAction = std::move(yesAction);
    _noAction = std::move(noAction);

    // Asks the member, because the parameter has been moved from. A no action alone still makes a
    // message.
    const bool isQuestion = static_cast<bool>(_yesAction);
    for (const Handle<Object>& part : _questionOnly) part->SetActive(isQuestion);
    for (const Handle<Object>& part : _messageOnly) part->SetActive(!isQuestion);
}

void CanvasDialogController::StartCanvas() {
    _yesButton->OnClickCallback = Bind(this, &CanvasDialogController::TouchYesButton);
    _noButton->OnClickCallback = Bind(this, &CanvasDialogController::TouchNoButton);
}

void CanvasDialogController::TouchYesButton() {
    SoundManager::Instance().PlayTouchSE();
    RunIfSet(_yesAction);
    Close();
}

void CanvasDialogController::TouchNoButton() {
    SoundManager::Instance().PlayCancelSE();
    RunIfSet(_noAction);
    Close();
}

}  // namespace cinder

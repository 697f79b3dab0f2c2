/*
 * Declares a modal dialog that takes its form from the actions given to Init, which has to run
 * before the window is opened. Both touch methods end it.
 */
#pragma once

#include "core/widgets/button_controller.h"
#include "core/windows/canvas_base_controller.h"
#include "engine/ui/text.h"

namespace cinder {

// The window behind InfoManager::ShowDialog.
class CanvasDialogController final : public CanvasBaseController {
public:
    // An empty `yesAction` selects the message form, and `noAction` may be empty in either form.
    void Init(const std::string& text, Action yesAction, Action noAction);
    void TouchYesButton();
    void TouchNoButton();

    CINDER_FIELDS_AFTER(CanvasBaseController, _dialogText, _yesButton, _noButton, _questionOnly, _messageOnly);
    CINDER_HANDLERS(TouchNoButton);

private:
    void StartCanvas() override;

    Handle<Text> _dialogText;
    Handle<ButtonController> _yesButton;
    Handle<ButtonController> _noButton;
    // Shown only when there is a yes action, and `_messageOnly` only when there is none.
    std::vector<Handle<Object>> _questionOnly;
    std::vector<Handle<Object>> _messageOnly;
    Action _yesAction;
    Action _noAction;
};

}  // namespace cinder

#pragma once

#include "core/widgets/button_controller.h"
#include "core/widgets/text_localize_controller.h"
#include "core/windows/canvas_base_controller.h"

namespace cinder {

// The start bag as it is found once an ending has been reached. The second answer takes the run to route C; either
// one then leads to the bag's ordinary contents. Leaving before an answer changes nothing.
class CanvasRestartBagController final : public CanvasBaseController {
public:
    void OnOpenWindow() override;

    CINDER_FIELDS_AFTER(CanvasBaseController, _eventID, _text, _backButton, _button, _button0, _button1);

private:
    void StartCanvas() override;

    void ShowAnswers(bool isShown);
    void TouchButton0() { Answer("StartBag_1"); }
    void TouchButton1();
    void Answer(std::string_view replyKey);
    void TouchButton();
    void FinishEvent();

    std::string _eventID = "StartBag";
    Handle<TextLocalizeController> _text;
    Handle<ButtonController> _backButton;
    Handle<ButtonController> _button;
    Handle<ButtonController> _button0;
    Handle<ButtonController> _button1;

    std::vector<std::string> _messages;
    size_t _page = 0;  // the one shown
    bool _isSelected = false;
};

}  // namespace cinder

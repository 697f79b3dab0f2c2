#pragma once

#include "core/widgets/button_controller.h"
#include "core/widgets/text_localize_controller.h"
#include "core/windows/canvas_base_controller.h"

namespace cinder {

// The prologue of a new game. After its second message it steps aside while the hero looks up.
class CanvasAwakeController final : public CanvasBaseController {
public:
    CINDER_FIELDS_AFTER(CanvasBaseController, _text, _buttonTouch, _messages);

private:
    enum class LookUp { Ahead, Running, Done };

    void StartCanvas() override;
    void ShowMessage();
    void Touch();
    Routine PauseToLookUp();
    void TouchClose();

    Handle<TextLocalizeController> _text;
    Handle<ButtonController> _buttonTouch;
    // The keys of the pages.
    std::vector<std::string> _messages;

    size_t _messageIndex = 0;
    LookUp _lookUp = LookUp::Ahead;
};

}  // namespace cinder

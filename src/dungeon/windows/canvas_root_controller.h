#pragma once

#include "core/widgets/button_controller.h"
#include "core/widgets/text_localize_controller.h"
#include "core/windows/canvas_base_controller.h"
#include "engine/ui/text.h"
#include "rules/floors/cell.h"

namespace cinder {

class RootParams;

// A route event: its message, then two choices of which one may change the run's route, then what came of it. The
// choice is made once; afterwards the cell only tells the result.
class CanvasRootController final : public CanvasBaseController {
public:
    void Init(const RootParams& rootParams, Cell cell);
    // Completes the page that is being typed, or else goes on.
    void Touch();

    CINDER_FIELDS_AFTER(CanvasBaseController, _text, _buttonTextA, _buttonTextB, _buttons, _buttonA, _buttonB,
                        _touchObject);
    CINDER_HANDLERS(Touch);

private:
    void StartCanvas() override;
    void UpdateInput() override;

    void SetMessage(const std::string& text);
    bool OffersChoice() const;
    void ShowChoices(bool isShown);
    void TouchButtonA() { Choose(0); }
    void TouchButtonB() { Choose(1); }
    void Choose(int select);
    void TouchClose();

    Handle<TextLocalizeController> _text;
    Handle<Text> _buttonTextA;
    Handle<Text> _buttonTextB;
    Handle<Object> _buttons;
    Handle<ButtonController> _buttonA;
    Handle<ButtonController> _buttonB;
    Handle<Object> _touchObject;

    const RootParams* _rootParams = nullptr;
    Cell _cell;
    std::vector<std::string> _messages;
    size_t _page = 0;  // the next one
    bool _isEnd = false;
};

}  // namespace cinder

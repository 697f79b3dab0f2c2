#pragma once

#include "core/windows/canvas_base_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace cinder {

// Asks for a rating, and offers the store page to those who give four or five stars. Any answer makes the saved
// game's Review negative, which ends the asking.
class CanvasReviewController final : public CanvasBaseController {
public:
    static constexpr int REFUSED = -99;

    // 0 is one star.
    void TouchStar(int index);
    void TouchYes();
    void TouchNo();
    // Closes the window once it has nothing left to ask.
    void TouchBack();

    CINDER_FIELDS_AFTER(CanvasBaseController, _starButtons, _reviewText, _yesButton, _noButton, _closeHint);
    CINDER_HANDLERS(TouchYes, TouchNo, TouchBack);

private:
    void StartCanvas() override;

    std::vector<Handle<Button>> _starButtons;
    Handle<Text> _reviewText;
    Handle<Object> _yesButton;
    Handle<Object> _noButton;
    Handle<Object> _closeHint;
    bool _isReviewed = false;
};

}  // namespace cinder

#pragma once

#include "core/widgets/button_controller.h"
#include "core/windows/canvas_base_controller.h"

namespace cinder {

// The locked door of a boss floor, behind which the last battle waits. Its object is the door.
class CanvasLastDoorController final : public CanvasBaseController {
public:
    CINDER_FIELDS_AFTER(CanvasBaseController, _yesButton, _noButton);

private:
    void StartCanvas() override;
    void TouchYes();
    void TouchNo() { Close(); }
    Routine StartLastBattle();

    Handle<ButtonController> _yesButton;
    Handle<ButtonController> _noButton;
};

}  // namespace cinder

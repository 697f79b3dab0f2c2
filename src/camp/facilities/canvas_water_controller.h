#pragma once

#include "camp/camp_window.h"
#include "core/widgets/button_controller.h"

namespace cinder {

// The water on the party's cell is enough for one drink or one bottle.
class CanvasWaterController final : public CampWindow {
public:
    void TouchDrink();
    void TouchBottoling();

    CINDER_FIELDS_AFTER(CampWindow, _drinkButton, _bottlingButton);

private:
    void StartCanvas() override;
    void CloseUsedUp();

    Handle<ButtonController> _drinkButton;
    Handle<ButtonController> _bottlingButton;
};

}  // namespace cinder

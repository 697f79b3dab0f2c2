#pragma once

#include "camp/camp_window.h"
#include "core/widgets/button_controller.h"

namespace cinder {

// The bed on the party's cell serves once: to sleep in, to forget a card in, or to be taken apart.
class CanvasBedController final : public CampWindow {
public:
    void TouchSleep() { StartRoutine(Sleep()); }
    void TouchForget();
    void TouchBreak();

    CINDER_FIELDS_AFTER(CampWindow, _buttonForget, _buttonSleep, _buttonBreak);

private:
    void StartCanvas() override;
    void UpdateInput() override { CloseOnB(); }

    Routine Sleep();
    void WakeUp();

    Handle<ButtonController> _buttonForget;
    Handle<ButtonController> _buttonSleep;
    Handle<ButtonController> _buttonBreak;
};

}  // namespace cinder

#pragma once

#include "camp/camp_window.h"
#include "core/widgets/button_controller.h"
#include "engine/scene/animator.h"

namespace cinder {

// A bonfire burns while its cell is active. A flint lights it; burning, it warms, cooks and allows one sleep.
class CanvasBonfireController final : public CampWindow {
public:
    // `animator` is the party's, which stands up again when the window has closed.
    void InitBonfire(Handle<Animator> animator, Cell gridPosition);

    void TouchOnFire();
    void TouchCooking();
    void TouchSleep() { StartRoutine(Sleep()); }
    void TouchClose() override;

    CINDER_FIELDS_AFTER(CampWindow, _buttonOnfire, _buttonCooking, _buttonSleep, _flintImage, _backImage);

private:
    void StartCanvas() override;
    void UpdateInput() override { CloseOnB(); }

    void ShowButton();
    Routine LightFire();
    Routine Sleep();
    void WakeUp();
    void CloseLeave();

    Handle<ButtonController> _buttonOnfire;
    Handle<ButtonController> _buttonCooking;
    Handle<ButtonController> _buttonSleep;
    Handle<Image> _flintImage;
    Handle<Image> _backImage;

    Handle<Animator> _playerAnimator;
    Cell _gridPosition;
};

}  // namespace cinder

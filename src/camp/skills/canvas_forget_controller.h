#pragma once

#include "camp/camp_window.h"
#include "core/widgets/button_controller.h"
#include "views/cards/card_controller.h"

namespace cinder {

// Forgetting a card in a night's sleep. The settings' debug tools use it to drop and add cards freely. Its buttons
// act on the enlarged card of the SkillListController on its object.
class CanvasForgetController final : public CampWindow {
public:
    enum class Mode { AtBed, DebugForget, DebugGet };

    // `callObject` is the window that opened it, which goes when a card is forgotten at a bed.
    void Init(Handle<Object> callObject, Mode mode);
    void OnOpenWindow() override;

    void TouchForget();
    void TouchGet();

    CINDER_FIELDS_AFTER(CampWindow, _selectController, _forgetButton, _getButton);

private:
    void StartCanvas() override;
    void SleepAndForget(int order);

    Handle<CardController> _selectController;
    Handle<ButtonController> _forgetButton;
    Handle<ButtonController> _getButton;

    Handle<Object> _callObject;
    Mode _mode = Mode::AtBed;
};

}  // namespace cinder

#pragma once

#include "core/widgets/button_controller.h"
#include "core/windows/canvas_base_controller.h"

namespace cinder {

// Asks for consent, which the start menu needs. Only a yes is remembered.
class CanvasPrivacyPolicyController final : public CanvasBaseController {
public:
    void TouchAgree();
    void TouchDisagree();
    void TouchPrivacyPolicy();

    CINDER_FIELDS_AFTER(CanvasBaseController, _agreeButton, _disagreeButton, _privacyPolicyButton);

private:
    void StartCanvas() override;

    Handle<ButtonController> _agreeButton;
    Handle<ButtonController> _disagreeButton;
    Handle<ButtonController> _privacyPolicyButton;
};

}  // namespace cinder

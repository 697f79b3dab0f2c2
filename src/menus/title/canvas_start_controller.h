#pragma once

#include "core/widgets/button_controller.h"
#include "engine/scene/animator.h"
#include "engine/scene/component.h"

namespace cinder {

// The title's start menu. It is part of the scene and not a modal window.
class CanvasStartController final : public Component {
public:
    // Goes on where the saved game left off, by way of the power-ups when there are souls to spend and no run.
    void TouchStart();
    void TouchCloud();
    void TouchClose();

    CINDER_FIELDS(_startButton, _cloudButton, _startAnimator);
    CINDER_HANDLERS(TouchClose);

private:
    void Start() override;
    void Update() override;

    Routine LeaveTitle();
    Routine HideOnceClosed();

    Handle<ButtonController> _startButton;
    Handle<ButtonController> _cloudButton;
    Handle<Animator> _startAnimator;
};

}  // namespace cinder

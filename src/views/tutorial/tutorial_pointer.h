#pragma once

#include "engine/scene/component.h"

namespace cinder {

// Lays its object over a control of the running scene, so that a help page points at the real thing on a screen of
// any shape. It is invisible while that control is not shown.
class TutorialPointer final : public Component {
public:
    CINDER_FIELDS(_target, _padding);

    bool HasTarget() const { return _control && _control->IsShown(); }

private:
    void LateUpdate() override;

    // The name of the control. Of several, the first that is shown is meant.
    std::string _target;
    float _padding = 12;
    Handle<Object> _control;
};

}  // namespace cinder

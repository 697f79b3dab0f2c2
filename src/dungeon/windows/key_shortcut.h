#pragma once

#include "engine/scene/component.h"

namespace cinder {

// Lets a key or pad button press the ButtonController on its object, while its window stands open on top.
class KeyShortcut final : public Component {
public:
    CINDER_NESTED_ENUM(PadButton, A, B, LB, RB);

    CINDER_FIELDS(_button);

private:
    void Update() override;
    bool IsPressed() const;

    PadButton _button = PadButton::A;
};

}  // namespace cinder

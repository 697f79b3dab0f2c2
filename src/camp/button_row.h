#pragma once

#include "core/widgets/button_controller.h"

namespace cinder {

// Buttons of which one is chosen, such as tabs. Each stands for its place in the list, which may have gaps.
class ButtonRow final : public Component {
public:
    void SetOnChoose(const std::function<void(int)>& onChoose);
    // Shows the part "Selected" of that button alone.
    void ShowChosen(int chosen);

    CINDER_FIELDS(_buttons);

private:
    std::vector<Handle<ButtonController>> _buttons;
};

// Shows the page of that number and hides the others.
void ShowOnly(const std::vector<Handle<Object>>& pages, int shown);

}  // namespace cinder

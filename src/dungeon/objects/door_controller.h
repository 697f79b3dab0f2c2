#pragma once

#include "engine/scene/component.h"

namespace cinder {

// Works a door through the Animator on its object, whose boolean "Open" plays a clip that ends in the event OnOpened.
class DoorController final : public Component {
public:
    // `action` runs once the door stands open.
    void OpenDoor(Action action);
    void CloseDoor();
    void OnOpened() { RunIfSet(std::exchange(_openedAction, {})); }

    CINDER_HANDLERS(OnOpened);

private:
    Action _openedAction;
};

}  // namespace cinder

#pragma once

#include "engine/scene/component.h"

namespace cinder {

// A card's face. It plays the end of a played card itself, because the hand has by then hidden the card's own object.
class CardChildController final : public Component {
public:
    CINDER_FIELDS(deleteSpeed, removeSpeed);

    // Squeezes into a strip as it fades, then destroys the card and itself.
    void DeleteEffect(Object& parentObject);

private:
    void Update() override;

    bool _isDeleteEffect = false;
    float deleteSpeed = 8;
    float removeSpeed = 4;
    Handle<Object> _parentObject;
};

}  // namespace cinder

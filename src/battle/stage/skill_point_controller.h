#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace cinder {

// Flashes behind the pool that a refused card could not be paid from.
class SkillPointController final : public Component {
public:
    // Opacity lost in a second.
    static constexpr float SPEED = 2;

    void SetColor() { WindowImage->Color.a = 1; }

    CINDER_FIELDS(WindowImage);

private:
    void Update() override;

    Handle<Image> WindowImage;
};

}  // namespace cinder

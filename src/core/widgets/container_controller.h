#pragma once

#include "engine/scene/component.h"

namespace cinder {

// Keeps its rectangle on the screen's safe area, also when a desktop window is resized.
class ContainerController final : public Component {
    void OnCreate() override { Update(); }
    void Update() override;
};

}  // namespace cinder

/*
 * Sets the anchors to the safe area as fractions of the screen size, every frame.
 */
#include "core/widgets/container_controller.h"

#include "engine/base/screen.h"

namespace cinder {

void ContainerController::Update() {
    const Rect safe = Screen::SafeArea();
    GetObject().anchors = Vec4(safe.min / Screen::Size(), safe.max / Screen::Size());
}

}  // namespace cinder

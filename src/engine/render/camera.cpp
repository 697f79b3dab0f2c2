/*
 * Picks the camera to draw with and projects world points onto the canvas, by way of the camera's
 * own space.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/base/screen.h"

namespace cinder {

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(All(), [](Camera* camera) { return camera->GetObject().IsShown(); });
    return found == All().end() ? nullptr : *found;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return ViewToScreen(WorldToView() * Vec4(point, 1));
}

glm::mat4 Camera::WorldToView() const {
    return glm::inverse(GetObject().WorldMatrix());
}

Vec3 Camera::ViewToScreen(Vec3 seen) const {
    // A depth of zero or less would divide by zero or mirror the point.
    const Vec2 offset = seen.z > 0 ? Vec2(seen) * FocalLength() / seen.z : Vec2(0);
    return {Screen::Size() * 0.5f + Vec2(0, Shift) + offset, seen.z};
}

float Camera::FocalLength() const {
    // At 70 degrees this is half the width over tan 35, about 0.714 widths.
    return Screen::WIDTH / 2 / std::tan(glm::radians(FieldOfView) / 2);
}

}  // namespace cinder

/*
 * Turns a camera's pose and lens into what a frame needs: an eye, unit axes, a projection, and the
 * four side planes that Sees tests balls against.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/base/screen.h"
#include "engine/render/camera.h"

namespace cinder {

View::View(const Camera& camera, float range) : range(range) {
    const glm::mat4 pose = camera.GetObject().WorldMatrix();
    right = glm::normalize(Vec3(pose[0]));
    up = glm::normalize(Vec3(pose[1]));
    forward = glm::normalize(Vec3(pose[2]));
    eye = pose[3];

    // The picture's edges at a depth of 1.
    const Vec2 low = (Screen::Size() * -0.5f - Vec2(0, camera.Shift)) / camera.FocalLength();
    const Vec2 high = low + Screen::Size() / camera.FocalLength();
    _sideNormals = {glm::normalize(right - forward * low.x), glm::normalize(forward * high.x - right),
                    glm::normalize(up - forward * low.y), glm::normalize(forward * high.y - up)};

    const Vec2 half = (high - low) * 0.5f * camera.Near;
    glm::mat4 lens = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, camera.Near, range * 1.5f);
    // The frustum above is symmetric, so this entry was zero. It is multiplied by depth and the
    // divide by w cancels that, which moves the whole picture by a constant: a Shift of 60 on a
    // height of 600 gives 0.2.
    lens[2].y = 2 * camera.Shift / Screen::Size().y;
    projection = lens * glm::inverse(pose);
}

// Errs towards true, as a ball just outside a corner can still pass the planes one by one. The
// normals have unit length, so the dot products are distances that compare with the radius.
bool View::Sees(Vec3 center, float radius) const {
    const Vec3 offset = center - eye;
    return glm::length(offset) - radius < range &&
           std::ranges::all_of(_sideNormals, [&](Vec3 normal) { return glm::dot(offset, normal) > -radius; });
}

}  // namespace cinder

#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/base/vectors.h"

namespace cinder {

class Camera;

// What a camera sees in one frame, out to `range`.
struct View {
    View(const Camera& camera, float range);

    // Whether any of that ball may be in the picture.
    bool Sees(Vec3 center, float radius) const;

    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    float range;
    // From the world to clip space.
    glm::mat4 projection;

private:
    // Through the eye and the picture's edges, pointing inwards.
    std::array<Vec3, 4> _sideNormals;
};

}  // namespace cinder

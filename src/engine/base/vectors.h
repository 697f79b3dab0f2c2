#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

#include "engine/base/fields.h"

namespace cinder {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

// An upright rectangle by its lower left and upper right corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// Reads a list of `count` numbers, or one number that stands for all of them.
void ReadVector(const Node& node, float* components, size_t count, Reader& reader);

template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    static void Read(const Node& node, glm::vec<N, float>& value, Reader& reader) {
        ReadVector(node, &value.x, N, reader);
    }
    static Node Write(const glm::vec<N, float>& value) {
        return WriteItems(&value.x, N, sizeof(float), FIELD_TYPE<float>);
    }
};

}  // namespace cinder

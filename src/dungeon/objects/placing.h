#pragma once

#include "engine/scene/object.h"
#include "rules/floors/cell.h"

namespace cinder {

// The middle of the cell, halfway between ground and ceiling.
inline Vec3 CenterOf(Cell cell) {
    return {cell.x, 0, cell.y};
}

// No facing counts as north.
inline float YawOf(DirectionCode facing) {
    return facing == DirectionCode::None ? 0 : static_cast<float>(ToInt(facing)) * 90;
}

inline Object& Place(const Prefab& prefab, Vec3 position, float yaw = 0, Object* parent = nullptr) {
    Object& object = Instantiate(prefab, parent);
    object.position = position;
    object.rotation.y = yaw;
    return object;
}

}  // namespace cinder

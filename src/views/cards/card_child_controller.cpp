/*
 * Lies idle until DeleteEffect sets a flag, after which each Update lowers alpha by speed times
 * frame time. With the default removeSpeed of 4, a face at alpha 1 lasts about a quarter of a
 * second.
 */
#include "views/cards/card_child_controller.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace cinder {

void CardChildController::DeleteEffect(Object& parentObject) {
    _isDeleteEffect = true;
    _parentObject = &parentObject;
}

void CardChildController::Update() {
    if (!_isDeleteEffect) return;
    Object& face = GetObject();
    face.alpha -= removeSpeed * Clock::Delta();
    if (face.alpha <= 0) {
        if (_parentObject) _parentObject->Destroy();
        return face.Destroy();
    }
    // Width stops at zero so that it can't turn negative and mirror the face: at speed 8 it is
    // gone in half the time the fade takes.
    face.scale.x = std::max(face.scale.x - deleteSpeed * Clock::Delta(), 0.0f);
    face.scale.y += deleteSpeed * Clock::Delta();
}

}  // namespace cinder

/*
 * Lowers the flash's opacity each frame down to zero, which takes half a second from SetColor.
 */
#include "battle/stage/skill_point_controller.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace cinder {

void SkillPointController::Update() {
    WindowImage->Color.a = std::max(WindowImage->Color.a - SPEED * Clock::Delta(), 0.0f);
}

}  // namespace cinder

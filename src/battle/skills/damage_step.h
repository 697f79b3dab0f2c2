#pragma once

#include "battle/skills/skill_use.h"

namespace cinder {

// The attacker's side of a damaging element: weaknesses, the hit test, and all that a hit or a miss sets off. The
// target's own reductions and stances are UnitRecord::SetDamage.
void DealDamage(SkillUse& use, const SkillElement& element, const UnitList& targets, int power);

}  // namespace cinder

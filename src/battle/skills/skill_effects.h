#pragma once

#include "battle/skills/skill_use.h"

namespace cinder {

// Does what the element's skill code says, once, to each target in turn.
void ApplyElement(SkillUse& use, const SkillElement& element, const UnitList& targets, int power);

}  // namespace cinder

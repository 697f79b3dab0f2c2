#pragma once

#include "battle/skills/skill_use.h"

namespace cinder {

// The element aims at the other side and there is none, not even a fallen one. The rest of the use is dropped then.
bool LacksOpponents(const SkillUse& use, const SkillElement& element);

// Whom one repetition of the element reaches; perhaps nobody. A random target is drawn anew at each call.
UnitList ChooseTargets(const SkillUse& use, const SkillElement& element);

}  // namespace cinder

#pragma once

#include "rules/skills/skill_record.h"

// What it takes the current hero to learn one more copy of a card.
namespace cinder {

// The values are the places of the filter's buttons.
enum class CardFilter { All, Attacks, Guards, Others };

bool PassesFilter(const SkillRecord& skill, CardFilter filter);

// The materials are at hand and the equipment is worn.
bool MeetsRequirements(const SkillRecord& skill);
// The same, or the developer switch waives them.
bool CanLearn(const SkillRecord& skill);

// Adds the card, and takes one unit of each material however many had to be shown.
void Learn(const SkillRecord& skill);

}  // namespace cinder

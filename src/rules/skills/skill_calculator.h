#pragma once

#include "rules/skills/skill_record.h"

namespace cinder {

// What a card costs a unit and how strong it is in that unit's hands, conditions included.
//
// With isReal the conditions that take part are used, as when the card resolves. Without it nothing changes, which
// is how card faces and checks ask. The user may be null, and then has no conditions and no specs.
class SkillCalculator {
public:
    // Added to an element's rate for each card level above 1.
    static constexpr int SKILLLEVEL_RATEUP = 25;

    static int GetSkillPoint(const SkillRecord& skillRecord, UnitRecord* userRecord, bool isReal);
    static int GetArrowPoint(const SkillRecord& skillRecord, UnitRecord* userRecord, bool isReal);
    static int GetFuelPoint(const SkillRecord& skillRecord, UnitRecord* userRecord, bool isReal);
    // -1 without an element.
    static int GetSkillPower(UnitRecord* userRecord, const SkillElement* skillElement, const SkillRecord& skillRecord,
                             bool isReal);
};

}  // namespace cinder

#pragma once

#include "rules/units/unit_record.h"

namespace cinder {

// What the skill engine needs of the battle's director.
class IBattleStage {
public:
    // The hero, then the monsters.
    virtual const UnitList& UnitRecords() const = 0;
    // The hero's draw pile has just gained this card.
    virtual void ShowDeckEffect(std::shared_ptr<SkillRecord> skillRecord) = 0;

protected:
    virtual ~IBattleStage() = default;
};

}  // namespace cinder

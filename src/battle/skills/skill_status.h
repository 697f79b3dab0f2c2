#pragma once

#include <functional>

#include "battle/skills/instant_skill_card.h"

namespace cinder {

// One use of a skill, waiting for its turn. It can wait longer than the played card's view lives, so it keeps the
// card's user and skill and not the card.
struct SkillStatus {
    using Callback = std::function<void(ISkillCard& skillCard)>;

    SkillStatus(const ISkillCard& skillCard, cinder::BootCode bootCode, std::shared_ptr<UnitRecord> targetRecord,
                Callback action)
        : SkillCard(skillCard.UserRecord(), skillCard.SkillRecord()),
          BootCode(bootCode),
          TargetRecord(std::move(targetRecord)),
          Action(std::move(action)) {}

    InstantSkillCard SkillCard;
    // Costs are paid only for Use.
    cinder::BootCode BootCode;
    // What the target codes None, Counter and LastTarget aim at. It may be null.
    std::shared_ptr<UnitRecord> TargetRecord;
    // Runs when the use has resolved or found no opponents, but not when its user fell before it began. It may be
    // empty.
    Callback Action;
};

}  // namespace cinder

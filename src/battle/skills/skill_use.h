#pragma once

#include "battle/skills/battle_stage.h"
#include "battle/skills/skill_status.h"

namespace cinder {

// One use while it resolves: what its elements share, and what happens before and after them.
class SkillUse {
public:
    // All that it is given must outlive it.
    SkillUse(const SkillStatus& status, ISkillEngine& engine, const Handle<IBattleStage>& stage,
             std::vector<int>& preDamage);

    const SkillStatus& status;
    UnitRecord& user;
    SkillRecord& card;
    const SkillParams& params;
    const Handle<IBattleStage>& stage;
    // What the last damaging element dealt to each of its targets, in this use or an earlier one.
    std::vector<int>& preDamage;

    // Pays the costs and counts the use.
    void Begin();
    // Uses up the conditions that add passes, so it is asked once.
    int CountPasses();
    // Spends the charge, wears conditions off and fires those that wait for a skill's end.
    void End();

    // A charge strengthens every element that can take it, and is gone only when the whole use ends.
    void UseCharge(const SkillElement& element);
    // What the use itself charges is left for the next one.
    void KeepCharge(int power);

    // Queues the skills that the holder's conditions fire at this moment.
    void Fire(UnitRecord& holder, BootTimingCode timing, UnitRecord* target = nullptr, int value = 0) const {
        _engine.SetBootSkill(holder, target, timing, value);
    }

private:
    void PayCosts();
    bool IsTactical() const { return card.GetUseCode() == UseCode::Tactical; }

    ISkillEngine& _engine;
    bool _isUseCharge = false;
    int _charge = 0;
};

}  // namespace cinder

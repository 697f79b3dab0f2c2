/*
 * Runs the queued skill uses one at a time, spread over many frames. SetBootSkill and SetSkill
 * only append; Update takes the front entry once nothing resolves and the timer has run out, and
 * starts Resolve as a coroutine. Resolve begins the use, applies its elements to freshly chosen
 * targets with short waits between, and ends it. Skills that conditions fire on the way join the
 * same queue, so they wait until the current use is over.
 */
#include "battle/skills/skill_manager.h"

#include "battle/skills/skill_effects.h"
#include "battle/skills/skill_targets.h"
#include "engine/base/clock.h"
#include "rules/run/current_game.h"

namespace cinder {
namespace {

void Complete(SkillStatus& status) {
    if (status.Action) status.Action(status.SkillCard);
}

}  // namespace

void SkillManager::OnCreate() {
    ReplaceInstance();
    CurrentGame::Links().skillEngine = this;
}

void SkillManager::Update() {
    // The timer also runs down while a use resolves, so after a long use the next one need not
    // wait again.
    if (_isBooting || _effectTimer > 0 || _skillStatuses.empty()) {
        _effectTimer = std::max(_effectTimer - Clock::Delta(), 0.0f);
        return;
    }
    SkillStatus next = std::move(_skillStatuses.front());
    _skillStatuses.pop_front();
    _effectTimer = SKILLACTION_INTERVAL;
    // The timer is already set, so a use dropped here still takes up its interval.
    if (!next.SkillCard.UserRecord()->IsStanding()) return;
    // Set before the start, because Resolve can finish before its first wait; setting the flag
    // after that would block the queue.
    _isBooting = true;
    StartRoutine(Resolve(std::move(next)));
}

// The status is taken by value so that it lives in the coroutine's frame, since SkillUse keeps
// references into it across the waits.
Routine SkillManager::Resolve(SkillStatus status) {
    SkillUse use(status, *this, _stage, _preDamage);
    const std::vector<SkillElement>& elements = use.params.GetSkillElements(status.BootCode);

    use.Begin();
    for (int passes = use.CountPasses(); passes > 0; --passes) {
        for (const SkillElement& element : elements) {
            for (int i = 0; i < element.Boot(); ++i) {
                if (LacksOpponents(use, element)) {
                    _isBooting = false;
                    Complete(status);
                    co_return;
                }
                const UnitList targets = ChooseTargets(use, element);
                ApplyElement(use, element, targets, GetSkillPower(&use.user, &element, use.card, true));
                CurrentGame::UpdateInfo();
                co_await Seconds{BOOT_INTERVAL};
            }
        }
        CurrentGame::UpdateInfo();
        co_await Seconds{BOOT_INTERVAL};
    }
    use.End();
    Complete(status);
    use.card.Used();
    _isBooting = false;
    CurrentGame::UpdateInfo();
}

void SkillManager::SetBootSkill(UnitRecord& userRecord, UnitRecord* targetRecord, BootTimingCode actionCode,
                                int value) {
    // These two timings hand on the figure that set them off: 12 points healed boot a skill of
    // power 12.
    const bool takesValue =
        actionCode == BootTimingCode::DefenseDamagedToPower || actionCode == BootTimingCode::RecoveryToPower;
    for (const auto& condition : userRecord.GetConditionSkill(userRecord, actionCode)) {
        const ConditionParams& params = condition->ConditionParams();
        const auto skill = std::make_shared<SkillRecord>(params, takesValue ? value : condition->Power);
        SetSkill({InstantSkillCard(userRecord.shared_from_this(), skill), BootCode::Use,
                  targetRecord ? targetRecord->shared_from_this() : nullptr, nullptr});

        // The condition wears down only after its skill is built, so the skill carries the power
        // from before.
        condition->SetBoot();
        if (params.Attribute == ConditionAttribute::Trap) userRecord.SetTrapBooted(true);
        userRecord.ConditionRecord().DecreaseCondition(userRecord, DicreaseCode::Dicrease_Boot, condition->ID);
    }
}

void SkillManager::ShowEffectPrefab(UnitRecord& target, const Prefab& effectPrefab, int effectValue, Color effectColor,
                                    EffectType effectType) {
    if (effectPrefab) target.ShowEffect(effectPrefab, effectValue, effectColor, effectType);
}

}  // namespace cinder

/*
 * Draws one card's slot and passes touches to its handler; SetCraftSlot must come before ShowSlot,
 * which dereferences the record.
 */
#include "camp/skills/skill_slot_controller.h"

#include "camp/dimming.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

void SkillSlotController::SetCraftSlot(std::shared_ptr<cinder::SkillRecord> skillRecord, TouchAction action) {
    _skillRecord = std::move(skillRecord);
    _action = std::move(action);
}

void SkillSlotController::ShowSlot(CardFilter categorySelect, bool isAllCraftable) {
    const cinder::SkillRecord& skill = *_skillRecord;
    ShowIcon(_icon, skill.GetIcon());
    _info->SetText(skill.GetName());
    FadeUnless(*_group, MeetsRequirements(skill));
    GetObject().SetActive(PassesFilter(skill, categorySelect) && (isAllCraftable || CanLearn(skill)));
}

void SkillSlotController::TouchButton() {
    // The handler runs from a copy, so it may call SetCraftSlot on this slot without destroying
    // itself midway.
    if (const TouchAction action = _action) action(*this);
}

}  // namespace cinder

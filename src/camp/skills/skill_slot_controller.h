#pragma once

#include "camp/skills/learning.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cinder {

// One learnable card in the list, faded while the hero cannot learn it.
class SkillSlotController final : public Component {
public:
    using TouchAction = std::function<void(SkillSlotController&)>;

    const std::shared_ptr<cinder::SkillRecord>& SkillRecord() const { return _skillRecord; }
    void SetCraftSlot(std::shared_ptr<cinder::SkillRecord> skillRecord, TouchAction action);
    // Hides it when it fails the filter or, without `isAllCraftable`, cannot be learned now.
    void ShowSlot(CardFilter categorySelect, bool isAllCraftable);
    void ShowSelect(bool isSelect) { _selectObject->SetActive(isSelect); }
    void TouchButton();

    CINDER_FIELDS(_icon, _info, _group, _selectObject);
    CINDER_HANDLERS(TouchButton);

private:
    Handle<Image> _icon;
    Handle<Text> _info;
    Handle<Object> _group;
    Handle<Object> _selectObject;

    std::shared_ptr<cinder::SkillRecord> _skillRecord;
    TouchAction _action;
};

}  // namespace cinder

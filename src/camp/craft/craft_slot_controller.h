/*
 * Declares a recipe slot that keeps its record and a touch action, both given by SetCraftSlot,
 * while the highlight is set apart from them through ShowSelect.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rules/items/item_record.h"

namespace cinder {

// One recipe in the list, dimmed while materials are missing.
class CraftSlotController final : public Component {
public:
    using TouchAction = std::function<void(CraftSlotController&)>;

    const ItemPtr& CraftRecord() const { return _craftRecord; }
    void SetCraftSlot(ItemPtr craftRecord, TouchAction action, bool isActive);
    void ShowSelect(bool isSelect) { _selectObject->SetActive(isSelect); }
    // Passes the slot itself to the action, which can then read CraftRecord from it.
    void TouchButton();

    CINDER_FIELDS(_backImage, _icon, _info, _selectObject);
    CINDER_HANDLERS(TouchButton);

private:
    Handle<Image> _backImage;
    Handle<Image> _icon;
    Handle<Text> _info;
    Handle<Object> _selectObject;

    ItemPtr _craftRecord;
    TouchAction _action;
};

}  // namespace cinder

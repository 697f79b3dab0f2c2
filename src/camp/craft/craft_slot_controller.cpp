/*
 * Draws one recipe, dimmed when it is not active, and passes a touch on to the stored action.
 */
#include "camp/craft/craft_slot_controller.h"

#include "camp/dimming.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

void CraftSlotController::SetCraftSlot(ItemPtr craftRecord, TouchAction action, bool isActive) {
    _craftRecord = std::move(craftRecord);
    _action = std::move(action);
    ShowIcon(_icon, _craftRecord->Icon());
    _info->SetText(_craftRecord->Name());
    _info->GetObject().alpha = isActive ? 1 : DIMMED_NAME_ALPHA;
    TintSlot(*_icon, *_backImage, isActive);
}

void CraftSlotController::TouchButton() {
    // Runs a copy, since the action may refill this slot and so replace `_action` during the call.
    if (const TouchAction action = _action) action(*this);
}

}  // namespace cinder

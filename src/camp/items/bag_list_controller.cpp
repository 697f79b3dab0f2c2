/*
 * Draws the bag into a fixed grid and keeps track of the touched slot. A touch shows the stack in
 * the item panel with this list attached, so the panel can call ShowContent and ReSelect after an
 * action.
 */
#include "camp/items/bag_list_controller.h"

#include "rules/items/bag_record.h"
#include "rules/run/current_game.h"

namespace cinder {

void BagListController::ShowContent() {
    // The slots are made on the first show only; later calls refill the same ones.
    if (_itemSlotList.empty())
        _itemSlotList = ItemSlotController::MakeSlots(*_contentsTransform, BagRecord::MAX_ITEMSLOT);

    const BagRecord& bag = CurrentGame::Bag();
    const auto touch =
        Bind(this, [](BagListController& self, ItemSlotController& slot) { self.TouchItemIcon(slot, false); });
    for (int i = 0; i < BagRecord::MAX_ITEMSLOT; ++i) {
        const ItemPtr& stack = bag.BagSlots()[i];
        // The lock is tested before the contents, so a slot past the bag's size shows as locked
        // whatever it holds.
        if (i >= bag.BagSize()) {
            _itemSlotList[i]->ShowLock();
        } else if (stack && stack->Stack() > 0) {
            _itemSlotList[i]->SetItemRecord(stack, touch);
        } else {
            _itemSlotList[i]->ShowEmpty();
        }
    }
}

void BagListController::ReSelect(bool isActiveCheck, bool isClear) {
    const ItemSlotController* slot = _selectSlotController.Get();
    if (!isClear && slot && slot->ItemRecord())
        return _itemContent->ShowItemInfo(slot->ItemRecord(), {this}, isActiveCheck);
    // Reached when the selected slot has lost its stack, for example after its last unit was used.
    _selectSlotController.Set(nullptr);
    _itemContent->ClearInfo();
}

void BagListController::TouchItemIcon(ItemSlotController& slot, bool isActiveCheck) {
    _selectSlotController.Set(&slot);
    _itemContent->ShowItemInfo(slot.ItemRecord(), {this}, isActiveCheck);
    if (_touchReaction) _touchReaction(slot);
}

void BagListController::ClearSelectBag() {
    if (_selectSlotController.Get()) ReSelect(false, true);
}

}  // namespace cinder

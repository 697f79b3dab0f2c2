#pragma once

#include "camp/items/item_content_controller.h"
#include "camp/items/item_slot_controller.h"

namespace cinder {

// The bag as a grid of all its slots, the locked ones included.
class BagListController final : public Component, public IListContent {
public:
    void ShowContent() override;
    // Keeps the selected slot in the panel for as long as it holds something.
    void ReSelect(bool isActiveCheck, bool isClear) override;

    void TouchItemIcon(ItemSlotController& slot, bool isActiveCheck);
    void ClearSelectBag();
    // Runs after each touch of a stack.
    void SetTouchReaction(ItemSlotController::TouchAction callback) { _touchReaction = std::move(callback); }

    CINDER_FIELDS(_contentsTransform, _itemContent);

private:
    Handle<Object> _contentsTransform;
    Handle<ItemContentController> _itemContent;

    std::vector<Handle<ItemSlotController>> _itemSlotList;
    SlotSelection _selectSlotController;
    ItemSlotController::TouchAction _touchReaction;
};

}  // namespace cinder

#pragma once

#include "camp/camp_window.h"
#include "camp/items/bag_list_controller.h"
#include "rules/floors/grid_code.h"

namespace cinder {

// Where found items of every source are taken into the bag, unit by unit. It closes with the last of them.
class CanvasRewardController final : public CampWindow, public IListContent {
public:
    // Makes the window, fills it as InitReward does and opens it.
    static CanvasRewardController& Show(SharedItemList rewardRecords, GridCode gridCode, bool isCheckDump,
                                        bool isActiveCheck);

    // The list is changed in place, so what is left stays with its source. Junk, grass and ore may be re-rolled once.
    // With `isCheckDump` it asks before finds are left behind; with `isActiveCheck` taking them all uses up the
    // party's cell.
    void InitReward(SharedItemList rewardRecords, GridCode gridCode, bool isCheckDump, bool isActiveCheck);

    void ShowContent() override {}
    void ReSelect(bool isActiveCheck, bool isClear) override;
    void ClearReroll() override;

    void TouchReward(ItemSlotController& slot);
    void TouchReroll();
    void TouchClose() override;

    CINDER_FIELDS_AFTER(CampWindow, _contentsTransform, _itemContent, _rerollButton, _bubble, _emptyObject);

private:
    static constexpr int NO_SLOT = -1;

    void StartCanvas() override;
    void UpdateInput() override { CloseOnB(); }

    bool OffersReroll() const;
    void SetSelectItem();
    void TouchBag(ItemSlotController& slot);
    void RedrawSelectedFind();
    void WindowClose();

    Handle<Object> _contentsTransform;
    Handle<ItemContentController> _itemContent;
    Handle<ButtonController> _rerollButton;
    // Explains the first loot window of a saved game.
    Handle<Object> _bubble;
    // Shown when it opens on a source that has nothing left.
    Handle<Object> _emptyObject;

    Handle<BagListController> _bagListController;
    // One slot for each find, in the same order.
    SharedItemList _rewardRecords;
    std::vector<Handle<ItemSlotController>> _itemSlotList;
    SlotSelection _selectSlotController;
    int _selectSlotNo = 0;
    GridCode _gridCode = GridCode::None;
    bool _isCheckDump = false;
    bool _isActiveCheck = false;
};

}  // namespace cinder

#pragma once

#include "camp/button_row.h"
#include "camp/craft/craft_slot_controller.h"
#include "camp/items/item_content_controller.h"

namespace cinder {

// The recipes of one facility and category. A mark on a category says that something in it can be made now.
class CraftListController final : public Component, public IListContent {
public:
    // All recipe lists share the chosen category, until the game is quit or this is called.
    static void ResetCategory() { _categorySelect = CraftCategory::Food; }

    // A bonfire also chooses the food.
    void SetFacility(FacilityCode facilityCode);
    void ShowContent() override;
    void ReSelect(bool /*isActiveCheck*/, bool /*isClear*/) override {}
    // Dims and marks anew, after the bag has changed.
    void UpdateCraftList();
    void HideContent();

    void TouchItemSlot(CraftSlotController& slot);
    void TouchCategory(CraftCategory category);

    CINDER_FIELDS(_categoryGroup, _categoryMark, _contentsTransform, _itemContent, _emptyObject);

private:
    void OnCreate() override;
    void ShowSlot(CraftSlotController& slot, ItemPtr recipe);
    void ShowSelection();
    void ShowCategoryMark();

    static inline CraftCategory _categorySelect = CraftCategory::Food;

    // Both are indexed by CraftCategory.
    Handle<ButtonRow> _categoryGroup;
    std::vector<Handle<Object>> _categoryMark;
    Handle<Object> _contentsTransform;
    Handle<ItemContentController> _itemContent;
    // Shown while the category has no recipe here.
    Handle<Object> _emptyObject;

    std::vector<Handle<CraftSlotController>> _craftSlotList;
    FacilityCode _facilityCode = FacilityCode::None;
};

}  // namespace cinder

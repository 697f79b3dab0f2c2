/*
 * Builds the recipe list of one facility, one category at a time, and shows what the bag has
 * materials for. ShowContent makes the slots anew, whereas UpdateCraftList keeps them and
 * refreshes only their dimming and the category marks. SetFacility has to come before ShowContent,
 * because the recipes are looked up by facility.
 */
#include "camp/craft/craft_list_controller.h"

#include "camp/craft/crafting.h"
#include "engine/ui/scroll_view.h"
#include "rules/items/item_data.h"
#include "rules/sheets/prefab_data.h"

namespace cinder {

void CraftListController::OnCreate() {
    _categoryGroup->SetOnChoose(
        Bind(this, [](CraftListController& self, int no) { self.TouchCategory(static_cast<CraftCategory>(no)); }));
}

void CraftListController::SetFacility(FacilityCode facilityCode) {
    _facilityCode = facilityCode;
    // The category is static, so food also stays chosen in the lists of other facilities.
    if (facilityCode == FacilityCode::Bonfire) _categorySelect = CraftCategory::Food;
}

void CraftListController::ShowContent() {
    _categoryGroup->GetObject().SetActive(true);
    _categoryGroup->ShowChosen(ToInt(_categorySelect));
    // The handles are dropped along with the slots they point to, before new ones are made.
    _craftSlotList.clear();
    _contentsTransform->DestroyChildren();
    for (const ItemParams* item : ItemData::Instance().GetCraftList(_facilityCode)) {
        if (item->Category() != _categorySelect) continue;
        auto& slot = Instantiate<CraftSlotController>(PrefabData::Instance().CraftSlotPrefab, _contentsTransform.Get());
        ShowSlot(slot, MakeItem(item->ID()));
        _craftSlotList.push_back(&slot);
    }
    _emptyObject->SetActive(_craftSlotList.empty());
    ShowSelection();
    ShowCategoryMark();
}

void CraftListController::UpdateCraftList() {
    // ShowSlot takes the recipe by value, so a slot can be refilled from its own record.
    for (const auto& slot : _craftSlotList) ShowSlot(*slot, slot->CraftRecord());
    ShowCategoryMark();
}

void CraftListController::HideContent() {
    _categoryGroup->GetObject().SetActive(false);
}

void CraftListController::TouchItemSlot(CraftSlotController& slot) {
    // The panel comes first, since ShowSelection reads from it which recipe to highlight.
    _itemContent->ShowCraftInfo(slot.CraftRecord(), {this});
    ShowSelection();
}

void CraftListController::TouchCategory(CraftCategory category) {
    _categorySelect = category;
    ShowContent();
    _contentsTransform->GetComponentInParent<ScrollView>()->ScrollToTop();
}

void CraftListController::ShowSlot(CraftSlotController& slot, ItemPtr recipe) {
    // Asked before the move below, after which `recipe` can no longer be read.
    const bool isActive = HasMaterialsFor(*recipe);
    slot.SetCraftSlot(std::move(recipe), Bind(this, &CraftListController::TouchItemSlot), isActive);
}

// By what the panel shows, so that the mark outlasts the slots being made anew.
void CraftListController::ShowSelection() {
    const ItemPtr& shown = _itemContent->SelectRecord();
    // Compared by ID, because ShowContent makes a new record for each slot. With nothing in the
    // panel no slot is highlighted.
    for (const auto& slot : _craftSlotList) slot->ShowSelect(shown && shown->ID == slot->CraftRecord()->ID);
}

void CraftListController::ShowCategoryMark() {
    // Goes through the facility's whole list rather than the slots, which hold the chosen category
    // alone.
    const auto recipes = ItemData::Instance().GetCraftList(_facilityCode);
    for (int category = 0; category < std::ssize(_categoryMark); ++category) {
        if (!_categoryMark[category]) continue;
        _categoryMark[category]->SetActive(std::ranges::any_of(recipes, [&](const ItemParams* item) {
            return ToInt(item->Category()) == category && HasMaterialsFor(ItemRecord(item->ID(), 1));
        }));
    }
}

}  // namespace cinder

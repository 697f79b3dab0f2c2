/*
 * Fills containers with item slots and switches each slot between showing a stack and showing a
 * mark. Binding a record stores it with its touch callback and draws it. Putting up a mark drops
 * the record and every callback together, so pointer events then do nothing. SlotSelection moves a
 * single highlight between slots.
 */
#include "camp/items/item_slot_controller.h"

#include "camp/dimming.h"
#include "rules/items/bag_record.h"
#include "rules/run/current_game.h"
#include "rules/sheets/prefab_data.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

std::vector<Handle<ItemSlotController>> ItemSlotController::MakeSlots(Object& container, int count) {
    container.DestroyChildren();
    std::vector<Handle<ItemSlotController>> slots(count);
    for (auto& slot : slots) slot = &Instantiate<ItemSlotController>(PrefabData::Instance().IconItemPrefab, &container);
    return slots;
}

void ItemSlotController::ShowMaterials(Object& container, const ItemList& materials) {
    const auto slots = MakeSlots(container, static_cast<int>(materials.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->SetItemRecord(materials[i], {});
        // The empty callbacks leave these slots for display only. A material with a stack of 3
        // stays undimmed only if the bag check for 3 units succeeds.
        slots[i]->ShowItem({}, {}, CurrentGame::Bag().GetIsItem(materials[i]->ID, materials[i]->Stack()));
    }
}

// The record must not be null, since ShowItem reads it at once. The press and release callbacks
// and the tint stay as they were.
void ItemSlotController::SetItemRecord(ItemPtr record, TouchAction action) {
    _itemRecord = std::move(record);
    _action = std::move(action);
    ShowItem();
}

void ItemSlotController::ShowItem() {
    ShowPart(*_itemIconObject);
    ShowIcon(_itemImage, _itemRecord->Icon());
    _stackText->SetText(std::to_string(_itemRecord->Stack()));
}

void ItemSlotController::ShowItem(DownAction downAction, Action upAction, bool isActive) {
    _downAction = std::move(downAction);
    _upAction = std::move(upAction);
    ShowItem();
    TintSlot(*_itemImage, *_backImage, isActive);
}

void ItemSlotController::ShowEquipmentIcon(const Sprite& sprite) {
    ShowMark(*_equipmentIconObject);
    _equipmentImage->Sprite = sprite;
}

// The stack is forgotten with its picture. An emptied equipment slot would otherwise still offer to take it off.
void ItemSlotController::ShowMark(const Object& mark) {
    _itemRecord = nullptr;
    _action = {};
    _downAction = {};
    _upAction = {};
    ShowPart(mark);
}

void ItemSlotController::ShowPart(const Object& shown) {
    for (const auto& part : {_emptyIconObject, _lockIconObject, _equipmentIconObject, _itemIconObject}) {
        part->SetActive(part == &shown);
    }
}

// Each runs a copy, since the callback may bind this slot anew.
void ItemSlotController::Touch() {
    if (const TouchAction action = _action) action(*this);
}

void ItemSlotController::TouchDown() {
    // The callback gets its own pointer, so the record outlives a rebinding of this slot.
    if (const DownAction action = _downAction) action(ItemPtr(_itemRecord));
}

void SlotSelection::Set(ItemSlotController* slot) {
    // Unmarking comes first, so choosing the same slot again leaves it marked.
    if (_slot) _slot->ShowSelect(false);
    _slot = slot;
    if (_slot) _slot->ShowSelect(true);
}

}  // namespace cinder

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"
#include "rules/items/item_record.h"

namespace cinder {

// One square of a list: a stack, or the mark of an empty, locked or unworn slot.
class ItemSlotController final : public Component, public PointerHandler {
public:
    using TouchAction = std::function<void(ItemSlotController&)>;
    using DownAction = std::function<void(const ItemPtr&)>;

    // Replaces the children of `container` with that many new slots.
    static std::vector<Handle<ItemSlotController>> MakeSlots(Object& container, int count);
    // Replaces them with one slot for each material, dimmed where the hero has too few.
    static void ShowMaterials(Object& container, const ItemList& materials);

    // Null while it shows no stack.
    const ItemPtr& ItemRecord() const { return _itemRecord; }
    void SetItemRecord(ItemPtr record, TouchAction action);
    // Redraws the picture and the number.
    void ShowItem();
    void ShowItem(DownAction downAction, Action upAction, bool isActive);
    void ShowEmpty() { ShowMark(*_emptyIconObject); }
    void ShowLock() { ShowMark(*_lockIconObject); }
    void ShowEquipmentIcon(const Sprite& sprite);
    void ShowSelect(bool isSelect) { _selectObject->SetActive(isSelect); }

    void Touch();
    void TouchDown();
    void TouchUp() { RunIfSet(_upAction); }

    CINDER_FIELDS(_backImage, _emptyIconObject, _lockIconObject, _equipmentIconObject, _equipmentImage, _itemIconObject,
                  _itemImage, _stackText, _selectObject);

private:
    void OnPointerClick() override { Touch(); }
    void OnPointerDown() override { TouchDown(); }
    void OnPointerUp() override { TouchUp(); }

    void ShowPart(const Object& shown);
    void ShowMark(const Object& mark);

    Handle<Image> _backImage;
    Handle<Object> _emptyIconObject;
    Handle<Object> _lockIconObject;
    Handle<Object> _equipmentIconObject;
    Handle<Image> _equipmentImage;
    Handle<Object> _itemIconObject;
    Handle<Image> _itemImage;
    Handle<Text> _stackText;
    Handle<Object> _selectObject;

    ItemPtr _itemRecord;
    TouchAction _action;
    DownAction _downAction;
    Action _upAction;
};

// The one marked slot of a list.
class SlotSelection {
public:
    ItemSlotController* Get() const { return _slot.Get(); }
    // Moves the mark; null takes it away.
    void Set(ItemSlotController* slot);

private:
    Handle<ItemSlotController> _slot;
};

}  // namespace cinder

#pragma once

#include "camp/items/item_content_controller.h"
#include "camp/items/item_slot_controller.h"

namespace cinder {

// What the hero wears, and the figures that it adds up to.
class EquipmentListController final : public Component, public IListContent {
public:
    static constexpr int MAX_EQUIPMENTSLOT = 12;

    void ShowContent() override;
    // Always clears: the only action on a worn item takes it out of this list.
    void ReSelect(bool isActiveCheck, bool isClear) override;

    void TouchItemIcon(ItemSlotController& slot);
    void ClearSelectEquip();
    // The help bubble, by text key.
    void ShowInfo(std::string_view key);
    void HideInfo() { _infoObject->SetActive(false); }

    CINDER_FIELDS(_contentsTransform, _itemContent, _atText, _rangeAtText, _chemicalText, _dfText, _vitText, _dexText,
                  _warmText, _weightText, _infoObject, _infoText);

private:
    void ShowFigures();

    Handle<Object> _contentsTransform;
    Handle<ItemContentController> _itemContent;
    // Each is optional.
    Handle<Text> _atText, _rangeAtText, _chemicalText, _dfText, _vitText, _dexText, _warmText, _weightText;
    Handle<Object> _infoObject;
    Handle<Text> _infoText;

    std::vector<Handle<ItemSlotController>> _itemSlotList;
    SlotSelection _selectSlotController;
};

// Has the equipment list above it explain one figure for as long as that is pressed.
class FigureHelp final : public Component, public PointerHandler {
public:
    CINDER_FIELDS(_key);

private:
    void OnPointerDown() override { List().ShowInfo(_key); }
    void OnPointerUp() override { List().HideInfo(); }
    EquipmentListController& List() const { return *GetObject().GetComponentInParent<EquipmentListController>(); }

    std::string _key;
};

}  // namespace cinder

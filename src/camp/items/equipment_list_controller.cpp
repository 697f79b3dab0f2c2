/*
 * Shows the worn items by slot and the hero's totals beside them. ShowContent redraws both, so one
 * call is enough after something is put on or taken off. A touched item goes to the panel with
 * this list attached, and the panel calls back here when the item has come off.
 */
#include "camp/items/equipment_list_controller.h"

#include "rules/run/current_game.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/hero_record.h"

namespace cinder {

void EquipmentListController::ShowContent() {
    if (_itemSlotList.empty()) _itemSlotList = ItemSlotController::MakeSlots(*_contentsTransform, MAX_EQUIPMENTSLOT);
    ShowFigures();
    // Equipments must have an entry for each index up to MAX_EQUIPMENTSLOT - 1, which is 11.
    for (int i = 0; i < MAX_EQUIPMENTSLOT; ++i) {
        if (const ItemPtr& worn = CurrentGame::Hero().Equipments()[i]; ItemIn(worn)) {
            _itemSlotList[i]->SetItemRecord(worn, Bind(this, &EquipmentListController::TouchItemIcon));
        } else {
            // An empty place shows the picture for its own index, so slot 3 asks for
            // "EquipmentIcon3".
            _itemSlotList[i]->ShowEquipmentIcon(PrefabData::Instance().GetSprite(fmt::format("EquipmentIcon{}", i)));
        }
    }
}

void EquipmentListController::ShowFigures() {
    const HeroRecord& hero = CurrentGame::Hero();
    const auto show = [](const Handle<Text>& text, auto value) {
        if (text) text->SetText(fmt::format("{}", value));
    };
    show(_atText, hero.GetSpecOnEquipment(SpecCode::Str));
    show(_rangeAtText, hero.GetSpecOnEquipment(SpecCode::Con));
    show(_chemicalText, hero.GetSpecOnEquipment(SpecCode::Int));
    show(_dfText, hero.GetSpecOnEquipment(SpecCode::Tgh));
    show(_vitText, hero.GetSpecOnEquipment(SpecCode::Vit));
    show(_dexText, hero.GetSpecOnEquipment(SpecCode::Tcn));
    show(_warmText, hero.GetWarm());
    show(_weightText, hero.GetWeight());
}

void EquipmentListController::ReSelect(bool /*isActiveCheck*/, bool /*isClear*/) {
    _selectSlotController.Set(nullptr);
    _itemContent->ClearInfo();
}

void EquipmentListController::TouchItemIcon(ItemSlotController& slot) {
    _selectSlotController.Set(&slot);
    // The equipment view offers only the button for taking the item off, none for using or dumping
    // it.
    _itemContent->ShowEquipmentInfo(slot.ItemRecord(), {this});
}

void EquipmentListController::ClearSelectEquip() {
    // With nothing selected here the panel is left alone, whatever it is showing.
    if (_selectSlotController.Get()) ReSelect(false, true);
}

void EquipmentListController::ShowInfo(std::string_view key) {
    // The text is set before the bubble appears, so it does not come up with the previous
    // explanation.
    _infoText->SetText(LocalizeData::GetLocalize(key));
    _infoObject->SetActive(true);
}

}  // namespace cinder

/*
 * Describes one record and carries out the action chosen for it. Each Show method goes through
 * ShowBaseInfo, which stores the record and its lists and hides all action buttons, and then turns
 * on those that fit the source. The Touch methods act on the stored record through the item and
 * crafting rules, refuse with a message where there is no room, and on success redraw the lists.
 * Crafting takes a longer way, as questions may come between the touch and the handover.
 */
#include "camp/items/item_content_controller.h"

#include "camp/craft/craft_list_controller.h"
#include "camp/craft/crafting.h"
#include "camp/items/item_rules.h"
#include "camp/items/item_slot_controller.h"
#include "camp/messages.h"
#include "core/sound/sound_manager.h"
#include "engine/base/strings.h"
#include "rules/run/current_game.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/unit_codes.h"
#include "views/status/team_status_controller.h"
#include "views/widgets/optional_parts.h"

namespace cinder {
namespace {

// Skips a part that the layout lacks, so callers can name any part without a test.
template <class T>
void ShowIfPresent(const Handle<T>& component, bool isShown) {
    if (component) component->GetObject().SetActive(isShown);
}

}  // namespace

void ItemContentController::OnCreate() {
    const auto bind = [this](const Handle<ButtonController>& button, void (ItemContentController::*action)()) {
        if (button) button->OnClickCallback = Bind(this, action);
    };
    bind(_useButton, &ItemContentController::TouchUse);
    bind(_eatButton, &ItemContentController::TouchEat);
    bind(_equipButton, &ItemContentController::TouchEquipment);
    bind(_disarmButton, &ItemContentController::TouchDisarm);
    bind(_craftButton, &ItemContentController::TouchCraft);
    bind(_dumpButton, &ItemContentController::TouchDump);
    bind(_getButton, &ItemContentController::TouchGet);
}

void ItemContentController::SetCraftListController(Handle<CraftListController> craftListController) {
    _craftListController = std::move(craftListController);
}

void ItemContentController::ClearInfo() {
    _selectRecord = nullptr;
    _listContents.clear();
    GetObject().SetActive(false);
}

void ItemContentController::ShowItemInfo(ItemPtr itemRecord, ListContents listContents, bool isActiveCheck) {
    const ItemParams* item = ShowBaseInfo(std::move(itemRecord), std::move(listContents));
    if (!item) return;
    // Kept for the refresh after an action, which passes it back to the lists. The other Show
    // methods leave the last value standing.
    _isActiveCheck = isActiveCheck;
    // Something that is both food and medicine gets only the eat button here, because TouchEat
    // goes on to cure as well.
    ShowIfPresent(_useButton, IsMedicine(*item) && !IsEdible(*item));
    ShowIfPresent(_eatButton, IsEdible(*item));
    ShowIfPresent(_equipButton, IsEquipment(*item));
    ShowIfPresent(_dumpButton, true);
}

void ItemContentController::ShowEquipmentInfo(ItemPtr itemRecord, ListContents listContents) {
    if (ShowBaseInfo(std::move(itemRecord), std::move(listContents))) ShowIfPresent(_disarmButton, true);
}

void ItemContentController::ShowCraftInfo(ItemPtr itemRecord, ListContents listContents) {
    if (!ShowBaseInfo(std::move(itemRecord), std::move(listContents))) return;
    // The argument has been moved from by now, so the record is read from _selectRecord.
    if (_materialContent) ItemSlotController::ShowMaterials(*_materialContent, _selectRecord->GetMaterialRecords());
    if (_facilityIcon) {
        const FacilityCode facility = _selectRecord->Facility();
        _facilityIcon->SetImage(PrefabData::Instance().GetSprite(fmt::format("FacilityIcon_{}", facility)));
        ShowIfPresent(_facilityIcon, facility != FacilityCode::None);
    }
    ShowIfPresent(_craftButton, HasMaterialsFor(*_selectRecord));
}

void ItemContentController::ShowRewardInfo(ItemPtr itemRecord, ListContents listContents) {
    const ItemParams* item = ShowBaseInfo(std::move(itemRecord), std::move(listContents));
    if (!item) return;
    ShowIfPresent(_useButton, IsMedicine(*item));
    ShowIfPresent(_eatButton, IsEdible(*item));
    ShowIfPresent(_getButton, true);
}

// An empty slot returns before anything is touched, so the panel keeps its earlier item, lists and
// visibility.
const ItemParams* ItemContentController::ShowBaseInfo(ItemPtr itemRecord, ListContents listContents) {
    const ItemParams* item = ItemIn(itemRecord);
    if (!item) return nullptr;
    _selectRecord = std::move(itemRecord);
    // No lists means keep the present ones. RefreshRecipe relies on this when it shows a recipe
    // again.
    if (!listContents.empty()) _listContents = std::move(listContents);

    GetObject().SetActive(true);
    ShowIcon(_iconImage, item->Icon());
    // The marker <c> stands for a comma in the texts: "Cold<c> clean" is shown as "Cold, clean".
    _infoText->SetText(ReplaceAll(fmt::format("<{}> {}", item->Name(), item->Info()), "<c>", ","));
    ShowFigures(item->EquipmentElement);

    // Leftovers of the previous item go first, since the callers only switch parts on.
    if (_materialContent) _materialContent->DestroyChildren();
    ShowIfPresent(_facilityIcon, false);
    for (const auto& button :
         {_useButton, _eatButton, _equipButton, _disarmButton, _craftButton, _dumpButton, _getButton}) {
        ShowIfPresent(button, false);
    }
    return item;
}

void ItemContentController::ShowFigures(const EquipmentElement& equipment) {
    const auto spec = [&](SpecCode code) { return equipment.Specs()[ToInt(code)]; };
    const std::pair<std::string_view, int> figures[] = {{"Spec_Weight", equipment.Weight()},
                                                        {"Spec_Warmth", equipment.Warm()},
                                                        {"Spec_MeleeAttack", spec(SpecCode::Str)},
                                                        {"Spec_RangedAttack", spec(SpecCode::Con)},
                                                        {"Spec_Chemical", spec(SpecCode::Int)},
                                                        {"Spec_Durability", spec(SpecCode::Vit)},
                                                        {"Spec_Defense", spec(SpecCode::Tgh)},
                                                        {"Spec_Dex", spec(SpecCode::Tcn)},
                                                        {"Spec_DP", equipment.DP()}};

    for (const auto& icon : _specIcons) ShowIfPresent(icon, false);
    // Positive figures fill the icons from the front without gaps: weight 3 and defense 5 alone
    // take the first and second icon. If there are fewer icons than figures, those later in the
    // table are dropped, so the table's order is also their priority.
    auto icon = _specIcons.begin();
    for (const auto& [spriteID, value] : figures) {
        if (value <= 0 || icon == _specIcons.end()) continue;
        (*icon)->SetImage(PrefabData::Instance().GetSprite(spriteID));
        (*icon)->SetCaption(std::to_string(value));
        ShowIfPresent(*icon++, true);
    }
}

void ItemContentController::TouchUse() {
    const ItemParams* item = ItemIn(_selectRecord);
    if (!item || !IsMedicine(*item)) return;
    // Room for the empty bottle is checked before the cure, so a refusal has no effect on the
    // hero.
    if (!HasRoomToUseUpOne(*_selectRecord)) return RefuseForFullBag();
    CurrentGame::PlaySE("Cure");
    Cure(*item);
    FinishConsuming();
}

void ItemContentController::TouchEat() {
    const ItemParams* item = ItemIn(_selectRecord);
    if (!item) return;
    // Refused before anything is drunk, as bottling at water is.
    if (!HasRoomToUseUpOne(*_selectRecord)) return RefuseForFullBag();
    Nourish(*item);
    // TouchUse cures and also uses up the unit, so FinishConsuming must not run here too, or one
    // meal would cost two units.
    if (IsMedicine(*item)) return TouchUse();
    FinishConsuming();
}

void ItemContentController::FinishConsuming() {
    CurrentGame::UpdateInfo();
    UseUpOne(*_selectRecord);
    RefreshLists(_isActiveCheck);
}

void ItemContentController::TouchEquipment() {
    // PutOn gets its own copy of the pointer, because refreshing the lists may clear _selectRecord
    // while PutOn still holds its reference.
    if (_selectRecord) PutOn(ItemPtr(_selectRecord));
}

void ItemContentController::PutOn(const ItemPtr& item) {
    if (!Equip(*item)) return RefuseForFullBag();
    CurrentGame::PlaySE("Equipment");
    CurrentGame::UpdateInfo();
    RefreshLists(true);
}

void ItemContentController::TouchDisarm() {
    if (!_selectRecord) return;
    if (!TakeOff(*_selectRecord)) return RefuseForFullBag();
    CurrentGame::PlaySE("Disarm");
    CurrentGame::UpdateInfo();
    RefreshLists(_isActiveCheck);
}

void ItemContentController::TouchDump() {
    const ItemParams* item = ItemIn(_selectRecord);
    if (!item) return;
    if (item->IsImportant()) return Refuse("ImportantItem_INFO");
    CurrentGame::Bag().RemoveItemInBag(item->ID());
    RefreshLists(_isActiveCheck);
}

void ItemContentController::TouchCraft() {
    if (!_selectRecord) return;
    // The recipe is bound now, so a later answer to the question crafts this one even if the panel
    // has moved on to another item.
    const Action craft = Bind(this, &ItemContentController::CraftNow, _selectRecord);
    if (CurrentGame::Bag().GetIsEquipmentBetter(*_selectRecord)) return Ask("EquipmentIsBetter", craft);
    craft();
}

void ItemContentController::CraftNow(const ItemPtr& recipe) {
    switch (Craft(*recipe)) {
        case CraftOutcome::Made:
            // A made product is not in the bag until HandOver puts it there. Both answers to the
            // question lead to HandOver, so declining to wear the item still yields it.
            if (!IsEquipment(*recipe->ItemParams())) return HandOver(recipe, false);
            return Ask("EquipNow", Bind(this, &ItemContentController::HandOver, recipe, true),
                       Bind(this, &ItemContentController::HandOver, recipe, false));
        // Nothing is handed over in this case; only the recipe and the craft list are redrawn.
        case CraftOutcome::Applied: return RefreshRecipe(recipe);
        case CraftOutcome::Refuelled:
            if (auto* status = TeamStatusController::FindInstance()) status->ShowMaterialEffect();
            return;
        case CraftOutcome::BagIsFull: return RefuseForFullBag();
        case CraftOutcome::PouchIsFull: return Refuse("PouchIsFull_INFO");
        case CraftOutcome::FuelIsFull:
        case CraftOutcome::LacksMaterials: return SoundManager::Instance().PlayErrorSE();
    }
}

void ItemContentController::HandOver(const ItemPtr& product, bool isToBeWorn) {
    CurrentGame::Bag().AddInBag(*product, BagRecord::WITH_POPUP);
    // Has to follow AddInBag, because Equip takes only what it finds in the bag.
    if (isToBeWorn) PutOn(product);
    RefreshRecipe(product);
}

void ItemContentController::RefreshRecipe(const ItemPtr& recipe) {
    // Shown afresh because the craft may have used up materials, and the craft button depends on
    // what is left.
    ShowCraftInfo(recipe, {});
    if (_craftListController) _craftListController->UpdateCraftList();
}

void ItemContentController::TouchGet() {
    // The panel can still hold a find whose last unit has been taken, and that must not yield
    // another.
    if (!_selectRecord || _selectRecord->Stack() <= 0) return;
    // Each touch takes a single unit, so a find of three needs three touches.
    if (!TakeFind(*_selectRecord)) return RefuseForFullBag();
    CurrentGame::PlaySE("Get");
    for (const auto& list : _listContents) {
        if (list) list->ClearReroll();
    }
    RefreshLists(_isActiveCheck);
}

void ItemContentController::RefreshLists(bool isActiveCheck) {
    // Over a copy: a list may clear this panel, or show another item in it.
    for (const auto& list : ListContents(_listContents)) {
        if (!list) continue;
        // The content is redrawn first, because ReSelect may read the record that now lies in the
        // selected slot.
        list->ShowContent();
        list->ReSelect(isActiveCheck, false);
    }
}

}  // namespace cinder

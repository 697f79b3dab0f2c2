/*
 * Lists the craftable cards, filters them, and lets the hero learn the selected one. The slots are
 * made once on opening; after that the filters only show or hide them. Touching a slot fills the
 * detail area, and learning refreshes both the list and that area, because the materials at hand
 * have changed.
 */
#include "camp/skills/canvas_training_controller.h"

#include <algorithm>

#include "camp/dimming.h"
#include "camp/items/item_slot_controller.h"
#include "core/hub/game_manager.h"
#include "engine/ui/scroll_view.h"
#include "rules/items/item_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/hero_record.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

void CanvasTrainingController::StartCanvas() {
    // The details stay hidden until TouchItemSlot has a card to put in them.
    _contentObject->SetActive(false);
    _craftButton->OnClickCallback = Bind(this, &CanvasTrainingController::TouchCraftSkill);
    _categoryButtons->SetOnChoose(Bind(this, &CanvasTrainingController::TouchCategory));
    ShowCategoryButton();
}

void CanvasTrainingController::OnOpenWindow() {
    CreateContent();
    ShowContent();
}

void CanvasTrainingController::CreateContent() {
    _contentsTransform->DestroyChildren();
    // The handles belong to the slots just destroyed, so they go before new ones are added.
    _skillSlotControllers.clear();
    for (const auto& skill : SkillData::Instance().GetCraftSkillRecords()) {
        auto& slot = Instantiate<SkillSlotController>(PrefabData::Instance().SkillSlotPrefab, _contentsTransform.Get());
        slot.SetCraftSlot(skill, Bind(this, &CanvasTrainingController::TouchItemSlot));
        _skillSlotControllers.push_back(&slot);
    }
}

void CanvasTrainingController::ShowContent() {
    for (const auto& slot : _skillSlotControllers) slot->ShowSlot(_categorySelect, _isAllCraftable);
    // This has to follow the loop, as it counts on each slot having settled whether it is active.
    _emptyObject->SetActive(std::ranges::none_of(_contentsTransform->Children(), &Object::IsActive));
}

void CanvasTrainingController::ShowCategoryButton() {
    const int chosen = ToInt(_categorySelect);
    _categoryButtons->ShowChosen(chosen);
    // The enum value doubles as the index: with Guards chosen, which is 2, group 2 alone stays
    // unfaded.
    for (int i = 0; i < std::ssize(_categoryGroup); ++i) FadeUnless(*_categoryGroup[i], i == chosen);
    FadeUnless(*_craftableGroup, !_isAllCraftable);
}

void CanvasTrainingController::TouchCategory(int selectCategory) {
    _categorySelect = static_cast<CardFilter>(selectCategory);
    ApplyFilters();
}

void CanvasTrainingController::TouchCraftble() {
    _isAllCraftable = !_isAllCraftable;
    ApplyFilters();
}

void CanvasTrainingController::ApplyFilters() {
    ShowCategoryButton();
    ShowContent();
    // A shorter list could otherwise be left scrolled past its entries.
    _contentsTransform->GetComponentInParent<ScrollView>()->ScrollToTop();
}

void CanvasTrainingController::TouchItemSlot(SkillSlotController& slot) {
    // Nothing is selected before the first touch.
    if (_selectSlotController) _selectSlotController->ShowSelect(false);
    _selectSlotController = &slot;
    slot.ShowSelect(true);

    _cardController->SetSkill(0, GameManager::HeroRecord().shared_from_this(), slot.SkillRecord(),
                              Bind(this, &CanvasTrainingController::ShowCardInfo), {});
    _cardController->ShowSkill(false);
    _contentObject->SetActive(true);
    ShowCraftInfo();
}

void CanvasTrainingController::ShowCraftInfo() {
    const SkillRecord& skill = *_selectSlotController->SkillRecord();
    ItemSlotController::ShowMaterials(*_materialContent, skill.GetMaterial());
    ShowEquipmentNeeded(skill);
    // With the developer switch on, the button appears even if materials or equipment are shown
    // dimmed, since those look at what the hero really has.
    _craftButton->GetObject().SetActive(CanLearn(skill));
}

void CanvasTrainingController::ShowEquipmentNeeded(const SkillRecord& skill) {
    const int slot = skill.SkillParams().CraftEquipmentSlot();
    const int grade = skill.SkillParams().CraftEquipmentGrade();
    // A negative slot means that the card needs no equipment. The whole part is hidden then, and
    // also when no item matches the slot and grade.
    const ItemParams* needed = slot < 0 ? nullptr : ItemData::Instance().FindItemSLotAndGrade(slot, grade);
    _equipmentObject->SetActive(needed != nullptr);
    if (!needed) return;
    ShowIcon(_equipmentImage, needed->Icon());
    _equipmentText->SetText(needed->Name());
    _equipmentImage->Color = _equipmentBack->Color = GameManager::GetIsEquiped(skill) ? Color::White() : DIMMED_PICTURE;
}

void CanvasTrainingController::TouchCraftSkill() {
    CurrentGame::PlaySE("Levelup");
    // Learn checks nothing itself; the button that leads here is shown according to CanLearn.
    Learn(*_selectSlotController->SkillRecord());
    ShowContent();
    // The selection is kept even if the filter has just hidden its slot, so the details can still
    // be redrawn. The button goes once the requirements are no longer met.
    ShowCraftInfo();
}

void CanvasTrainingController::ShowCardInfo(CardController& card) {
    _cardInfoObject->SetActive(true);
    // The enlarged card gets empty callbacks, so touching it does not open it again.
    _infoController->SetSkill(0, card.UserRecord(), card.SkillRecord(), {}, {});
    _infoController->ShowSkill(true);
}

void CanvasTrainingController::HideCardInfo() {
    _infoController->ShowSubInfo(false);
    _cardInfoObject->SetActive(false);
}

}  // namespace cinder

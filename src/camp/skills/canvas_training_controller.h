#pragma once

#include "camp/button_row.h"
#include "camp/camp_window.h"
#include "camp/skills/skill_slot_controller.h"
#include "views/cards/card_controller.h"

namespace cinder {

// Learning cards at a training dummy. It opens on every category, and on the cards that can be learned now.
class CanvasTrainingController final : public CampWindow {
public:
    void OnOpenWindow() override;

    void TouchCategory(int selectCategory);
    // Switches between the cards that can be learned now and all of them.
    void TouchCraftble();
    void TouchItemSlot(SkillSlotController& slot);
    void TouchCraftSkill();
    void ShowCardInfo(CardController& card);
    void HideCardInfo();

    CINDER_FIELDS_AFTER(CampWindow, _categoryButtons, _categoryGroup, _craftableGroup, _contentsTransform, _emptyObject,
                        _contentObject, _cardController, _materialContent, _equipmentObject, _equipmentImage,
                        _equipmentBack, _equipmentText, _craftButton, _cardInfoObject, _infoController);
    CINDER_HANDLERS(TouchClose, TouchCraftble, HideCardInfo);

private:
    void StartCanvas() override;

    void CreateContent();
    void ShowContent();
    void ShowCategoryButton();
    void ApplyFilters();
    void ShowCraftInfo();
    void ShowEquipmentNeeded(const SkillRecord& skill);

    Handle<ButtonRow> _categoryButtons;
    std::vector<Handle<Object>> _categoryGroup;
    Handle<Object> _craftableGroup;
    Handle<Object> _contentsTransform;
    // Shown while the filters leave nothing.
    Handle<Object> _emptyObject;
    Handle<Object> _contentObject;
    Handle<CardController> _cardController;
    Handle<Object> _materialContent;
    Handle<Object> _equipmentObject;
    Handle<Image> _equipmentImage;
    Handle<Image> _equipmentBack;
    Handle<Text> _equipmentText;
    Handle<ButtonController> _craftButton;
    Handle<Object> _cardInfoObject;
    Handle<CardController> _infoController;

    CardFilter _categorySelect = CardFilter::All;
    bool _isAllCraftable = false;
    std::vector<Handle<SkillSlotController>> _skillSlotControllers;
    Handle<SkillSlotController> _selectSlotController;
};

}  // namespace cinder

#pragma once

#include "camp/items/list_content.h"
#include "core/widgets/button_controller.h"
#include "engine/ui/text.h"
#include "rules/items/item_record.h"
#include "views/widgets/icon_controller.h"

namespace cinder {

class CraftListController;

// The panel that describes one item and offers what can be done with it. After an action it refreshes the lists
// that the item was shown from. A layout may leave out any button, the material row and the facility.
class ItemContentController final : public Component {
public:
    // The recipes to bring up to date after a craft.
    void SetCraftListController(Handle<CraftListController> craftListController);

    // Forgets the item and hides the panel.
    void ClearInfo();
    // Each shows the panel with that very record, and does nothing for an empty slot.
    void ShowItemInfo(ItemPtr itemRecord, ListContents listContents, bool isActiveCheck);
    void ShowEquipmentInfo(ItemPtr itemRecord, ListContents listContents);
    void ShowCraftInfo(ItemPtr itemRecord, ListContents listContents);
    void ShowRewardInfo(ItemPtr itemRecord, ListContents listContents);
    const ItemPtr& SelectRecord() const { return _selectRecord; }

    void TouchUse();
    void TouchEat();
    void TouchEquipment();
    void TouchDisarm();
    void TouchDump();
    void TouchCraft();
    void TouchGet();

    CINDER_FIELDS(_iconImage, _infoText, _materialContent, _facilityIcon, _useButton, _eatButton, _equipButton,
                  _disarmButton, _craftButton, _dumpButton, _getButton, _specIcons);

private:
    void OnCreate() override;

    // Shows what is the same for every source, with no button on offer. Null for an empty slot.
    const ItemParams* ShowBaseInfo(ItemPtr itemRecord, ListContents listContents);
    void ShowFigures(const EquipmentElement& equipment);

    void FinishConsuming();
    void PutOn(const ItemPtr& item);
    void CraftNow(const ItemPtr& recipe);
    void HandOver(const ItemPtr& product, bool isToBeWorn);
    void RefreshRecipe(const ItemPtr& recipe);
    void RefreshLists(bool isActiveCheck);

    Handle<Image> _iconImage;
    Handle<Text> _infoText;
    Handle<Object> _materialContent;
    Handle<IconController> _facilityIcon;
    Handle<ButtonController> _useButton;
    Handle<ButtonController> _eatButton;
    Handle<ButtonController> _equipButton;
    Handle<ButtonController> _disarmButton;
    Handle<ButtonController> _craftButton;
    Handle<ButtonController> _dumpButton;
    Handle<ButtonController> _getButton;
    std::vector<Handle<IconController>> _specIcons;

    Handle<CraftListController> _craftListController;
    ItemPtr _selectRecord;
    ListContents _listContents;
    bool _isActiveCheck = false;
};

}  // namespace cinder

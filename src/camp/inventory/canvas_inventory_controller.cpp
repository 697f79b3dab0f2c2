/*
 * Steps through the tabs with the shoulder buttons and fills the chosen page from the list
 * component on the same object.
 */
#include "camp/inventory/canvas_inventory_controller.h"

#include "camp/craft/craft_list_controller.h"
#include "camp/items/bag_list_controller.h"
#include "camp/items/equipment_list_controller.h"
#include "camp/skills/skill_list_controller.h"
#include "core/input/input_manager.h"

namespace cinder {

void CanvasInventoryController::UpdateInput() {
    CloseOnB();
    if (!TakesKeys()) return;
    const InputManager& input = InputManager::Instance();
    if (input.IsButtonDownRB) TouchTab((_selectTab + 1) % TabCount());
    // TabCount is added first because % keeps a negative sign: with four tabs, going left from 0
    // gives (0 + 4 - 1) % 4 = 3, not -1.
    if (input.IsButtonDownLB) TouchTab((_selectTab + TabCount() - 1) % TabCount());
}

void CanvasInventoryController::FillPage(int no) {
    if (no == CARDS) GetComponent<SkillListController>()->ShowHeroSkillList();
    if (no == BAG) GetComponent<BagListController>()->ShowContent();
    if (no == RECIPES) GetComponent<CraftListController>()->ShowContent();
    if (no == EQUIPMENT) GetComponent<EquipmentListController>()->ShowContent();
}

}  // namespace cinder

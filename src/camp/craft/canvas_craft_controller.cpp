/*
 * Sets up the crafting window for one facility and fills its tabs through list components on the
 * same object. Init has to come before StartCanvas and FillPage, which read the facility code for
 * the title and the recipes.
 */
#include "camp/craft/canvas_craft_controller.h"

#include "camp/craft/craft_list_controller.h"
#include "camp/facilities/rest.h"
#include "camp/items/bag_list_controller.h"
#include "camp/items/equipment_list_controller.h"
#include "rules/sheets/localize_data.h"

namespace cinder {

void CanvasCraftController::Init(FacilityCode facilityCode) {
    _facilityCode = facilityCode;
    // Cooking needs no such call, since the bonfire's own window warms the hero while it burns.
    if (facilityCode == FacilityCode::Forge) WarmHero();
}

void CanvasCraftController::StartCanvas() {
    ItemTabsWindow::StartCanvas();
    _titleText->SetText(LocalizeData::GetLocalize(fmt::format("CraftAt_{}", _facilityCode)));
    ShowPage();
}

void CanvasCraftController::FillPage(int no) {
    if (no == BAG) GetComponent<BagListController>()->ShowContent();
    if (no == EQUIPMENT) GetComponent<EquipmentListController>()->ShowContent();
    if (no == RECIPES) {
        auto& recipes = *GetComponent<CraftListController>();
        recipes.SetFacility(_facilityCode);
        recipes.ShowContent();
    }
}

}  // namespace cinder

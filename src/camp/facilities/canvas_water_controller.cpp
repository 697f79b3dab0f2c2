/*
 * Ties the two buttons to drinking and bottling, which both end in CloseUsedUp.
 */
#include "camp/facilities/canvas_water_controller.h"

#include "camp/facilities/rest.h"
#include "camp/items/item_rules.h"
#include "camp/messages.h"
#include "core/data/save_load_manager.h"
#include "core/hub/game_manager.h"

namespace cinder {

void CanvasWaterController::StartCanvas() {
    _drinkButton->OnClickCallback = Bind(this, &CanvasWaterController::TouchDrink);
    _bottlingButton->OnClickCallback = Bind(this, &CanvasWaterController::TouchBottoling);
}

void CanvasWaterController::TouchDrink() {
    QuenchThirst();
    CloseUsedUp();
}

void CanvasWaterController::TouchBottoling() {
    if (!GameManager::BagRecord().GetIsItem(EMPTY_BOTTLE, 1)) return SayItemIsMissing("NoEmptyBottle", EMPTY_BOTTLE);
    // FillBottle tries the exchange on a copy first, so a refusal costs neither the bottle nor the
    // cell.
    if (!FillBottle()) return RefuseForFullBag();
    CurrentGame::PlaySE("Boot");
    CloseUsedUp();
}

void CanvasWaterController::CloseUsedUp() {
    // The cell is used up before the save, so that the saved game already counts it as spent.
    CloseHoldingParty([] {
        UseUpPartyCell();
        SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
    });
}

}  // namespace cinder

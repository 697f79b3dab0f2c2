/*
 * Wires the bed's three buttons and carries out what they start. Sleeping passes through the
 * sleeping window and returns to WakeUp, forgetting opens a further window, and breaking turns the
 * bed into a reward.
 */
#include "camp/facilities/canvas_bed_controller.h"

#include "camp/facilities/canvas_sleeping_controller.h"
#include "camp/facilities/rest.h"
#include "camp/loot/canvas_reward_controller.h"
#include "camp/skills/canvas_forget_controller.h"
#include "core/hub/game_manager.h"
#include "rules/floors/map_record.h"
#include "rules/sheets/prefab_data.h"

namespace cinder {

void CanvasBedController::StartCanvas() {
    _buttonForget->OnClickCallback = Bind(this, &CanvasBedController::TouchForget);
    _buttonSleep->OnClickCallback = Bind(this, &CanvasBedController::TouchSleep);
    _buttonBreak->OnClickCallback = Bind(this, &CanvasBedController::TouchBreak);
}

Routine CanvasBedController::Sleep() {
    // Hidden rather than closed, because WakeUp is bound to this window and destroys it at the
    // end.
    _windowAnimationController->Hide({});
    co_await BEFORE_SLEEP;
    CanvasSleepingController::Show(PartyCell(), {}, Bind(this, &CanvasBedController::WakeUp));
}

void CanvasBedController::WakeUp() {
    RestHero();
    CurrentGame::PlaySE("Break");
    UseUpPartyCell();
    Destroy();
}

void CanvasBedController::TouchForget() {
    auto& forgetting = Instantiate<CanvasForgetController>(PrefabData::Instance().CanvasForgetPrefab);
    forgetting.Init(&GetObject(), CanvasForgetController::Mode::AtBed);
    forgetting.Open({}, this);
}

void CanvasBedController::TouchBreak() {
    CurrentGame::PlaySE("Break");
    // The parts are put on the cell before closing, so that the callback can read them back from
    // the map. It captures nothing of the window, and as the party is held, PartyCell still gives
    // the bed's cell.
    GameManager::MapRecord().SetDropItems(PartyCell(), BedParts());
    CloseHoldingParty([] {
        UseUpPartyCell();
        CanvasRewardController::Show(GameManager::MapRecord().GetDropItems(PartyCell()), GridCode::None, true, true);
    });
}

}  // namespace cinder

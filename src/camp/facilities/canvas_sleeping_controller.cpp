/*
 * Puts a sleep on screen as a modal object that lives from Show to FinishSleep. Show makes the
 * prefab and passes it the cell, the window and the callback; Sleeping then switches the cell off,
 * and FinishSleep ends the object.
 */
#include "camp/facilities/canvas_sleeping_controller.h"

#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/windows/canvas_base_controller.h"
#include "rules/floors/map_record.h"
#include "rules/sheets/prefab_data.h"

namespace cinder {

void CanvasSleepingController::Show(Cell gridPosition, Handle<WindowAnimationController> window,
                                    Action onSleepingFinish) {
    Instantiate<CanvasSleepingController>(PrefabData::Instance().CanvasSleepingPrefab)
        .Init(gridPosition, std::move(window), std::move(onSleepingFinish));
}

void CanvasSleepingController::Init(Cell gridPosition, Handle<WindowAnimationController> windowAnimationController,
                                    Action onSleepingFinish) {
    _gridPosition = gridPosition;
    _windowAnimationController = std::move(windowAnimationController);
    _onSleepingFinish = std::move(onSleepingFinish);
}

void CanvasSleepingController::OnCreate() {
    GameManager::Instance().SetModal(GetObject());
    SoundManager::Instance().PlaySE(_sound);
}

void CanvasSleepingController::OnDestroy() {
    // FindInstance can give null, for instance when the hub goes first at teardown, and then there
    // is no modal list to leave.
    if (GameManager* hub = GameManager::FindInstance()) hub->RemoveModal(GetObject());
}

void CanvasSleepingController::Sleeping() {
    GameManager::MapRecord().SetGridActive(_gridPosition, false);
}

void CanvasSleepingController::FinishSleep() {
    // The callback runs first, so its changes are in place when the window opens. The handle is
    // tested only afterwards, as the callback may have removed the window.
    RunIfSet(_onSleepingFinish);
    if (_windowAnimationController) _windowAnimationController->Open({}, {});
    GetObject().Destroy();
}

}  // namespace cinder

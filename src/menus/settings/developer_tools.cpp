// The part of the settings window that only a debug build shows.

#include "core/data/data_manager.h"
#include "menus/settings/canvas_config_controller.h"

namespace cinder {

void CanvasConfigController::ShowLog() {
    GameManager::Instance().ShowLog();
}

void CanvasConfigController::ClearLog() {
    GameManager::Instance().LogReset();
}

void CanvasConfigController::TouchDBver() {
    GameManager::SetLog(DataManager::Instance().GetOnlineVersion());
}

void CanvasConfigController::TouchDebugUp() {
    _debugInfoText->SetText("");
}

void CanvasConfigController::GiftBox() {}
void CanvasConfigController::ForgetSkill() {}
void CanvasConfigController::GetSkill() {}

}  // namespace cinder

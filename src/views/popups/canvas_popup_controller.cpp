/*
 * Queues gains in SetPopup and lets Update release one whenever the timer has run out. The timer
 * starts at 0, so the first gain after a quiet spell appears at the next Update.
 */
#include "views/popups/canvas_popup_controller.h"

#include "engine/base/clock.h"
#include "rules/run/current_game.h"
#include "rules/sheets/prefab_data.h"
#include "views/popups/popup_controller.h"

namespace cinder {

void CanvasPopupController::OnCreate() {
    ReplaceInstance();
    CurrentGame::Links().popups = this;
}

void CanvasPopupController::Update() {
    if (timer > 0) timer -= Clock::Delta();
    if (timer > 0) return;

    if (!_popupItemRecords.empty()) {
        // This refers to the queue's own element, so the pop has to come after Show.
        const ItemRecord& item = _popupItemRecords.front();
        Show(PrefabData::Instance().PopupPrefab, item.Icon(), item.Name());
        _popupItemRecords.pop();
    } else if (!_popupSkillRecords.empty()) {
        const SkillRecord& skill = _popupSkillRecords.front();
        Show(PrefabData::Instance().PopupSkillPrefab, skill.GetIcon(), skill.GetName());
        _popupSkillRecords.pop();
    }
}

void CanvasPopupController::Show(const Prefab& prefab, const Sprite& icon, const std::string& name) {
    Instantiate<PopupController>(prefab, _content.Get()).Init(icon, name, 1);
    timer = 1;
}

}  // namespace cinder

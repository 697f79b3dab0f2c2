/*
 * Shows a line about the searched cell and, if there are finds, leads on to the loot window.
 * InitChest must run before the first touch, as it settles both the text and what follows it.
 */
#include "camp/loot/canvas_chest_controller.h"

#include "camp/camp_site.h"
#include "camp/loot/canvas_reward_controller.h"
#include "core/input/input_manager.h"
#include "rules/sheets/localize_data.h"

namespace cinder {

void CanvasChestController::InitChest(GridCode gridCode, SharedItemList itemRecords, Handle<Object> chestObject) {
    _gridCode = gridCode;
    if (chestObject) _animator = chestObject->GetComponent<Animator>();
    if (_animator) _animator->SetBool("Open", true);
    _slotRecords = std::move(itemRecords);
    _isItem = _slotRecords && !_slotRecords->empty();
    _text->DisplayText(LocalizeData::GetLocalize(NameOf(gridCode) + (_isItem ? "Active" : "NoActive")), 0.0f);
}

void CanvasChestController::UpdateInput() {
    const InputManager& input = InputManager::Instance();
    if ((input.IsButtonDownA || input.IsButtonDownB) && TakesKeys()) Touch();
}

void CanvasChestController::Touch() {
    // Once closing has begun, a further touch must not open a second loot window.
    if (_isEnd) return;
    // A touch while the line is still running only completes it; the next one leads on.
    if (_text->IsDisplaying()) return _text->FullText();
    if (_isItem) CanvasRewardController::Show(_slotRecords, _gridCode, false, true);
    TouchClose();
}

void CanvasChestController::TouchClose() {
    _isEnd = true;
    if (_animator) _animator->SetBool("Open", false);
    // With finds, the party keeps looking down until the loot window closes.
    if (!_isItem && ICampSite::Current) ICampSite::Current->EndLookDown();
    Close();
}

}  // namespace cinder

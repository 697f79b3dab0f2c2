/*
 * Removes or adds the card that is shown enlarged, depending on the mode given to Init. At a bed
 * the removal waits for the sleep and both windows go; in the debug modes it happens at once and
 * the window stays open.
 */
#include "camp/skills/canvas_forget_controller.h"

#include "camp/facilities/canvas_sleeping_controller.h"
#include "camp/skills/skill_list_controller.h"
#include "rules/run/current_game.h"
#include "rules/units/hero_record.h"

namespace cinder {

void CanvasForgetController::Init(Handle<Object> callObject, Mode mode) {
    _callObject = std::move(callObject);
    _mode = mode;
    // One of the two buttons is shown, so TouchGet is offered in DebugGet alone.
    _forgetButton->GetObject().SetActive(mode != Mode::DebugGet);
    _getButton->GetObject().SetActive(mode == Mode::DebugGet);
}

void CanvasForgetController::StartCanvas() {
    _forgetButton->OnClickCallback = Bind(this, &CanvasForgetController::TouchForget);
    _getButton->OnClickCallback = Bind(this, &CanvasForgetController::TouchGet);
}

void CanvasForgetController::OnOpenWindow() {
    auto& list = *GetComponent<SkillListController>();
    if (_mode == Mode::DebugGet) return list.ShowSkillList();
    list.ShowHeroSkillList();
}

void CanvasForgetController::TouchForget() {
    const std::shared_ptr<SkillRecord> card = _selectController->SkillRecord();
    if (!card) return;
    if (_mode == Mode::AtBed) return SleepAndForget(card->Order());

    CurrentGame::Hero().DeckRecord().RemoveSkillList(card->Order());
    auto& list = *GetComponent<SkillListController>();
    // The list and the enlarged card still show the removed card, so both are brought up to date.
    list.ShowHeroSkillList();
    list.HideCardInfo();
}

void CanvasForgetController::SleepAndForget(int order) {
    // Both windows are gone by the time the sleep ends.
    CanvasSleepingController::Show(PartyCell(), {}, [order] {
        CurrentGame::PlaySE("Break");
        CurrentGame::Hero().DeckRecord().RemoveSkillList(order);
        CurrentGame::UpdateInfo();
    });
    if (_callObject) _callObject->Destroy();
    Close();
}

void CanvasForgetController::TouchGet() {
    const std::shared_ptr<SkillRecord> card = _selectController->SkillRecord();
    if (!card) return;
    CurrentGame::PlaySE("Get");
    CurrentGame::Hero().DeckRecord().AddSkillList(card->ID, 1, true);
    CurrentGame::UpdateInfo();
}

}  // namespace cinder

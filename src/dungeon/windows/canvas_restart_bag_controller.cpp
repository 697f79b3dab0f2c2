/*
 * Asks a question with two answers, pages through the reply and then replays the start of the
 * event named by _eventID. Both answers meet in Answer, which sets _isSelected; from then on the
 * shared TouchButton turns pages instead of closing. FinishEvent runs after the last page and is
 * the only place that touches the event's flag.
 */
#include "dungeon/windows/canvas_restart_bag_controller.h"

#include "core/hub/game_manager.h"
#include "dungeon/dungeon_director.h"
#include "dungeon/windows/story.h"
#include "engine/base/log.h"
#include "rules/events/event_data.h"
#include "rules/events/event_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/localize_data.h"

namespace cinder {

void CanvasRestartBagController::StartCanvas() {
    _backButton->OnClickCallback = Bind(this, &CanvasRestartBagController::TouchButton);
    // Shares its handler with the back button. It stays hidden until an answer is given, so before
    // that only the back button can leave.
    _button->OnClickCallback = Bind(this, &CanvasRestartBagController::TouchButton);
    _button0->OnClickCallback = Bind(this, &CanvasRestartBagController::TouchButton0);
    _button1->OnClickCallback = Bind(this, &CanvasRestartBagController::TouchButton1);
    _button->GetObject().SetActive(false);
    ShowAnswers(false);
}

void CanvasRestartBagController::OnOpenWindow() {
    // The answers appear when the text control calls back, so they cannot be chosen before that.
    _text->DisplayText(LocalizeData::GetLocalize("RestartBag1"),
                       Bind(this, &CanvasRestartBagController::ShowAnswers, true));
}

void CanvasRestartBagController::ShowAnswers(bool isShown) {
    _button0->GetObject().SetActive(isShown);
    _button1->GetObject().SetActive(isShown);
}

void CanvasRestartBagController::TouchButton1() {
    // Set before the reply is shown, so the route has changed even while its pages are still being
    // read.
    GameManager::TeamRecord().SetRootEventCode(RootEventCode::C);
    Answer("RestartBag2");
}

void CanvasRestartBagController::Answer(std::string_view replyKey) {
    _isSelected = true;
    _button->GetObject().SetActive(true);
    ShowAnswers(false);
    _messages = SplitPages(LocalizeData::GetLocalize(replyKey));
    if (!_messages.empty()) _text->DisplayText(_messages[_page], 0);
}

void CanvasRestartBagController::TouchButton() {
    if (!_isSelected) return Close();
    // Adding to _page rather than subtracting from the size keeps an empty reply from wrapping
    // around: 1 >= 0 ends the event at once. With two pages, page 0 gives 1 >= 2 and goes on.
    if (_page + 1 >= _messages.size()) return FinishEvent();
    _text->IsDisplaying() ? _text->FullText() : _text->DisplayText(_messages[++_page], 0);
}

// The event is wound back to its first stage and then ends as that stage would.
void CanvasRestartBagController::FinishEvent() {
    GameManager::EventRecord().SetEventFlag(_eventID, 0);
    if (const EventElement* first = CurrentStage(_eventID)) {
        const std::string& advancedID = first->EventContent().UpdateFlagID;
        Log::Message("{}", advancedID);
        if (!advancedID.empty()) DungeonDirector::Instance().UpdateEventFlag(advancedID);
    }
    // Looked up anew after the flag has moved, so the reward is that of the stage which follows
    // the first. If the first stage names no flag, it is the first stage's own.
    if (const EventElement* reached = CurrentStage(_eventID)) OfferReward(_eventID, *reached);
    Close();
}

}  // namespace cinder

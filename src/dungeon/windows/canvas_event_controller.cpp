/*
 * Turns the texts of the event's current stage into a flat list of pages, then walks through it by
 * touch or key. Init must come first, since it fills _stage and _messages. The touch after the
 * last page offers the reward, advances the event and closes the window.
 */
#include "dungeon/windows/canvas_event_controller.h"

#include "core/sound/sound_manager.h"
#include "dungeon/dungeon_director.h"
#include "dungeon/party/player_controller.h"
#include "dungeon/windows/story.h"
#include "rules/events/event_data.h"

namespace cinder {

void CanvasEventController::Init(std::string eventID, Handle<Object> eventObject) {
    _eventID = std::move(eventID);
    _eventObject = eventObject;
    _stage = CurrentStage(_eventID);
    if (!_stage) {
        // Touch then returns before it can use the null _stage.
        _isEnd = true;
        return Close();
    }

    for (const EventTextLine& line : _stage->EventContent().EventTexts) {
        // A line's clip goes with each of its pages: "a<R>b" gives two messages that both play it.
        for (std::string& page : SplitPages(line.GetText())) _messages.push_back({std::move(page), line.audioClip});
    }
    if (_messages.empty()) return;
    if (!_messages.front().AudioClip) SoundManager::Instance().PlayTouchSE();
    ShowNextPage();
}

void CanvasEventController::UpdateInput() {
    if (IsPageKeyDown(GetObject())) Touch();
}

void CanvasEventController::Touch() {
    if (_isEnd) return;
    if (_text->IsDisplaying()) return _text->FullText();
    if (_page < _messages.size()) return ShowNextPage();
    // The reward belongs to the stage that was shown, so it is offered before TouchClose moves the
    // event's flag.
    OfferReward(_eventID, *_stage);
    TouchClose();
}

void CanvasEventController::ShowNextPage() {
    const Message& message = _messages[_page++];
    SoundManager::Instance().PlaySE(message.AudioClip);
    _text->DisplayText(message.Text, 0);
}

void CanvasEventController::TouchClose() {
    const std::string& advancedID = _stage->EventContent().UpdateFlagID;
    if (!advancedID.empty()) DungeonDirector::Instance().UpdateEventFlag(advancedID);
    _isEnd = true;
    // Looked up again because the flag may have moved: the parameter to clear is that of the stage
    // now reached, not of _stage.
    if (const EventElement* stage = CurrentStage(_eventID)) SetStageParameter(_eventObject, *stage, false);
    PlayerController::Instance().SetLookingDown(false);
    Close();
}

}  // namespace cinder

/*
 * Helpers that the story windows share: preparing sheet texts, reading the page keys, and finding
 * a stage with its reward and animation. CurrentStage reads the event's flag anew on each call, so
 * callers that have just advanced an event call it again to get the new stage.
 */
#include "dungeon/windows/story.h"

#include <algorithm>

#include "camp/loot/canvas_reward_controller.h"
#include "core/hub/game_manager.h"
#include "core/input/input_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/animator.h"
#include "rules/events/event_data.h"
#include "rules/events/event_record.h"

namespace cinder {

std::string WithCommas(std::string_view text) {
    return ReplaceAll(text, "<c>", ",");
}

std::vector<std::string> SplitPages(std::string_view text) {
    std::vector<std::string> pages = Split(text, "<R>");
    // Doubled or outer marks leave empty parts behind: "<R>a<R><R>b" gives just "a" and "b".
    std::erase(pages, "");
    return pages;
}

bool IsPageKeyDown(const Object& window) {
    const InputManager& input = InputManager::Instance();
    return (input.IsButtonDownA || input.IsButtonDownB) && GameManager::Instance().IsTopModal(window);
}

const EventElement* CurrentStage(const std::string& eventID) {
    const EventParams* event = EventData::Instance().GetEventParams(eventID);
    return event ? event->GetEventStatus(GameManager::EventRecord().GetEventFlag(eventID)) : nullptr;
}

void OfferReward(const std::string& eventID, const EventElement& stage) {
    // A negative number stands for a stage without a reward.
    if (stage.EventContent().EventRewardNo < 0) return;
    const auto rewards = GameManager::EventRecord().GetEventRewards(eventID, stage.EventContent().EventRewardNo);
    // Items already taken may remain in the list with a stack of 0, so its length does not tell
    // whether anything is left.
    if (rewards && std::ranges::any_of(*rewards, [](const ItemPtr& item) { return item->Stack() > 0; })) {
        CanvasRewardController::Show(rewards, GridCode::None, false, false);
    }
}

void SetStageParameter(Handle<Object> eventObject, const EventElement& stage, bool value) {
    Animator* animator = eventObject ? eventObject->GetComponent<Animator>() : nullptr;
    if (animator && !stage.Parameter().empty()) animator->SetBool(stage.Parameter(), value);
}

}  // namespace cinder

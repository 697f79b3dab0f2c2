/*
 * Answers where a story event lies and which of its stages applies, combining the fixed table with
 * the current run's chosen cells and bag.
 */
#include "rules/events/event_data.h"

#include "rules/items/bag_record.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"

namespace cinder {

Cell EventParams::GetEventLocation() const {
    const std::vector<EventPosition>& chosen = CurrentGame::Team().EventPositions();
    const auto found = std::ranges::find(chosen, _id, &EventPosition::ID);
    return found == chosen.end() ? _eventLocation : found->Position();
}

const EventElement* EventParams::GetEventStatus(int flag) const {
    const EventElement* plain = nullptr;
    for (const EventElement& stage : _eventElements) {
        if (stage.Flag() != flag) continue;
        if (stage.EventItem().empty()) {
            // The first plain stage is kept as a fallback while the search goes on, so a stage
            // further down whose item is carried still wins. Among several such item stages, the
            // first in the list is taken.
            if (!plain) plain = &stage;
        } else if (CurrentGame::Bag().ExistInBag(stage.EventItem())) {
            return &stage;
        }
    }
    return plain;
}

void EventData::ReadAsset(const Node& asset) {
    _eventList.Read(asset);
}

std::vector<const EventParams*> EventData::GetEventParamsInDungeon(int floor) const {
    return _eventList.Where([&](const EventParams& event) { return event.Floor() == floor; });
}

}  // namespace cinder

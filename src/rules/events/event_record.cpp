/*
 * Keeps the progress and the rolled rewards of the run's story events. Queries go through
 * FindOrEnter, which on first use builds an EventStatus from the table and so rolls all reward
 * sets of the event; later calls find that entry and draw nothing again. CountEventFlag goes
 * through Find instead and enters nothing. The IsSound checks test the entries against the table
 * and their item lists for gaps.
 */
#include "rules/events/event_record.h"

#include "engine/base/random.h"
#include "rules/events/event_data.h"
#include "rules/items/bag_record.h"
#include "rules/items/item_data.h"
#include "rules/run/current_game.h"
#include "rules/run/play_record.h"

namespace cinder {
namespace {

// A player who has seen an ending finds the start bag at a stage of its own.
constexpr std::string_view START_BAG = "StartBag";
constexpr int START_BAG_AFTER_ENDING = 2;

const EventParams& RequireEvent(std::string_view eventID) {
    const EventParams* event = EventData::Instance().GetEventParams(eventID);
    if (!event) throw DataError(fmt::format("There is no event {}", eventID));
    return *event;
}

std::vector<std::string> DrawStartItems() {
    const std::vector<std::string> pool = ItemData::Instance().GetInitBagList();
    // An empty pool has no index to draw from.
    if (pool.empty()) return {};
    std::vector<std::string> drawn(CurrentGame::Powerup(PowerupNo::START_ITEMS));
    // Each draw is independent, so an item can come up more than once; AddUnit then stacks it.
    for (std::string& id : drawn) id = pool[Random::Range(0, static_cast<int>(pool.size()))];
    return drawn;
}

// Only the first stack of an item grows; once that is full, each further unit lies by itself.
void AddUnit(ItemList& items, const std::string& id) {
    // With a stack limit of 5, seven units of one item end up as stacks of 5, 1 and 1.
    ItemRecord* first = FindItem(items, id);
    if (first && first->Stack() < first->ItemParams()->Stack()) {
        first->IncreaseStack(1);
    } else {
        items.push_back(MakeItem(id));
    }
}

}  // namespace

EventRewardRecord::EventRewardRecord(int rewardNo, const std::vector<std::string>& rewardIDList)
    : _rewardNo(rewardNo), _itemRecords(std::make_shared<ItemList>()) {
    for (const std::string& entry : rewardIDList) {
        // The marker expands to as many IDs as were drawn, possibly none; any other entry stands
        // for itself.
        for (const std::string& id : entry == EventRewardID::POWERUP ? DrawStartItems() : std::vector{entry}) {
            AddUnit(*_itemRecords, id);
        }
    }
}

EventStatus::EventStatus(std::string id, const std::vector<EventRewardID>& eventRewardIDs) : _id(std::move(id)) {
    for (const EventRewardID& set : eventRewardIDs)
        _eventRewardRecords.emplace_back(set.RewardNo(), set.RewardItemIDs());
}

bool EventStatus::IsSound() const {
    // An entry whose event is no longer in the table is unsound, whatever its rewards.
    return EventData::Instance().GetEventParams(_id) &&
           std::ranges::all_of(_eventRewardRecords, [](const EventRewardRecord& set) {
               return set.SlotRecords() && HasNoGaps(*set.SlotRecords());
           });
}

int EventRecord::GetEventFlag(std::string_view eventID) {
    if (const EventStatus* status = Find(eventID)) return status->Flag();
    EventStatus& entered = FindOrEnter(eventID);
    // Applies on entering alone, so progress already made is not overwritten. A new start bag
    // begins at 2 after an ending and at 0 otherwise.
    if (entered.ID() == START_BAG && !CurrentGame::Play().EndingList.empty()) entered.SetFlag(START_BAG_AFTER_ENDING);
    return entered.Flag();
}

void EventRecord::SetEventFlag(std::string_view eventID, int flag) {
    FindOrEnter(eventID).SetFlag(flag);
}

void EventRecord::CountEventFlag(std::string_view eventID) {
    EventStatus* status = Find(eventID);
    if (!status) return;
    // The stage must be found before the item is removed and the flag raised, since GetEventStatus
    // looks at both: with the key gone it could return another stage, and the wrong item or none
    // would be used up.
    const EventElement* stage = RequireEvent(eventID).GetEventStatus(status->Flag());
    if (stage && stage->IsConsumable() && !stage->EventItem().empty()) {
        CurrentGame::Bag().RemoveItemInBag(stage->EventItem());
    }
    status->SetFlag(status->Flag() + 1);
}

SharedItemList EventRecord::GetEventRewards(std::string_view eventID, int rewardNo) {
    const std::vector<EventRewardRecord>& sets = FindOrEnter(eventID).EventRewardRecords();
    const auto found = std::ranges::find(sets, rewardNo, &EventRewardRecord::RewardNo);
    // The list is shared and not copied, so items taken out of it are gone from the record too.
    return found == sets.end() ? nullptr : found->SlotRecords();
}

bool EventRecord::IsSound() const {
    return std::ranges::all_of(EventStatuses, &EventStatus::IsSound);
}

EventStatus* EventRecord::Find(std::string_view eventID) {
    const auto found = std::ranges::find(EventStatuses, eventID, &EventStatus::ID);
    // The pointer leads into the vector and holds only until another event is entered.
    return found == EventStatuses.end() ? nullptr : &*found;
}

EventStatus& EventRecord::FindOrEnter(std::string_view eventID) {
    if (EventStatus* status = Find(eventID)) return *status;
    const EventParams& event = RequireEvent(eventID);
    // Adding an entry may move the others, so references from earlier calls must not be kept
    // across this one.
    return EventStatuses.emplace_back(event.ID(), event.EventRewardIDs());
}

}  // namespace cinder

#pragma once

#include "rules/items/item_record.h"

namespace cinder {

class EventRewardID;

// One reward set, as it was rolled for this run.
class EventRewardRecord {
public:
    EventRewardRecord() = default;
    EventRewardRecord(int rewardNo, const std::vector<std::string>& rewardIDList);

    int RewardNo() const { return _rewardNo; }
    const SharedItemList& SlotRecords() const { return _itemRecords; }

    CINDER_FIELDS(_rewardNo, _itemRecords);

private:
    int _rewardNo = 0;
    SharedItemList _itemRecords;
};

class EventStatus {
public:
    EventStatus() = default;
    EventStatus(std::string id, const std::vector<EventRewardID>& eventRewardIDs);

    const std::string& ID() const { return _id; }
    int Flag() const { return _flag; }
    void SetFlag(int flag) { _flag = flag; }
    const std::vector<EventRewardRecord>& EventRewardRecords() const { return _eventRewardRecords; }

    bool IsSound() const;

    CINDER_FIELDS(_id, _flag, _eventRewardRecords);

private:
    std::string _id;
    int _flag = 0;
    std::vector<EventRewardRecord> _eventRewardRecords;
};

// How far each story event of the run has come. An event is entered when it is first asked about, and its rewards
// are rolled then, once. Asking about one that the table lacks throws a DataError.
class EventRecord {
public:
    std::vector<EventStatus> EventStatuses;

    int GetEventFlag(std::string_view eventID);
    void SetEventFlag(std::string_view eventID, int flag);
    // Advances by one stage, using up the key that the stage consumes. An event never asked about is left alone.
    void CountEventFlag(std::string_view eventID);
    // The saved list itself, or null when the event has no such set.
    SharedItemList GetEventRewards(std::string_view eventID, int rewardNo);

    bool IsSound() const;

    CINDER_FIELDS(EventStatuses);

private:
    EventStatus* Find(std::string_view eventID);
    EventStatus& FindOrEnter(std::string_view eventID);
};

}  // namespace cinder

#pragma once

#include "rules/events/event_element.h"
#include "rules/floors/cell.h"
#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"

namespace cinder {

// One set of items that an event hands out.
class EventRewardID {
public:
    // Stands for as many random start items as the player's upgrade grants.
    static constexpr std::string_view POWERUP = "POWERUP";

    int RewardNo() const { return _rewardNo; }
    const std::vector<std::string>& RewardItemIDs() const { return _rewardItemIDs; }

    CINDER_FIELDS(_rewardNo, _rewardItemIDs);

private:
    int _rewardNo = 0;
    std::vector<std::string> _rewardItemIDs;
};

// A story event: a cell of one floor that goes through stages.
class EventParams {
public:
    const std::string& ID() const { return _id; }
    int Floor() const { return _floor; }
    // The exit number that a Ladder stage gives its cell, or -1.
    int OptionalNumber() const { return _optionalNumber; }
    Cell EventLocation() const { return _eventLocation; }
    // The generator chooses its cell.
    bool IsRandomRoom() const { return _isRandomRoom; }
    const std::vector<EventElement>& EventElements() const { return _eventElements; }
    const std::vector<EventRewardID>& EventRewardIDs() const { return _eventRewardIDs; }

    // The cell chosen for this run, or else the table's.
    Cell GetEventLocation() const;
    // The stage for that progress, or null. One that needs an item wins while the item is carried.
    const EventElement* GetEventStatus(int flag) const;

    CINDER_FIELDS(_id, _floor, _optionalNumber, _eventLocation, _isRandomRoom, _eventElements, _eventRewardIDs);

private:
    std::string _id;
    int _floor = -1;
    int _optionalNumber = -1;
    Cell _eventLocation;
    bool _isRandomRoom = false;
    std::vector<EventElement> _eventElements;
    std::vector<EventRewardID> _eventRewardIDs;
};

// The story events. They have no sheet. Events on different floors may share an ID, and with it their progress.
class EventData : public ContentTable<EventData> {
public:
    static constexpr std::string_view ASSET = "tables/events.yaml";

    void ReadAsset(const Node& asset);

    const std::vector<const EventParams*>& EventList() const { return _eventList.All(); }
    const EventParams* GetEventParams(std::string_view eventID) const { return _eventList.Find(eventID); }
    std::vector<const EventParams*> GetEventParamsInDungeon(int floor) const;

private:
    RowList<EventParams, &EventParams::ID> _eventList;
};

}  // namespace cinder

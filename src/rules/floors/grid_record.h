#pragma once

#include "engine/base/handle.h"
#include "rules/events/event_element.h"
#include "rules/floors/cell.h"
#include "rules/floors/grid_code.h"
#include "rules/items/item_record.h"

namespace cinder {

class Object;

// The unit codes of the monsters that wait on a cell, their leader first.
using EnemyGroup = std::vector<std::string>;

// One cell of a floor.
class GridRecord {
public:
    // The facing of its object.
    cinder::DirectionCode DirectionCode = cinder::DirectionCode::None;
    // Its facility, finds or route event can still be used.
    bool IsActive = false;
    bool IsRerolled = false;
    int LadderNo = -1;
    int RoomNo = -1;
    SharedItemList DropItems;
    std::optional<EnemyGroup> EnemyList;

    GridRecord() = default;
    GridRecord(Cell cell, cinder::GridCode gridCode, cinder::DirectionCode directionCode, bool isActive);

    int X() const { return _x; }
    int Y() const { return _y; }
    Cell Position() const { return {_x, _y}; }
    bool IsMapping() const { return _isMapping; }
    void SetIsMapping(bool isMapping) { _isMapping = isMapping; }
    // Not saved: the exploration scene places it anew.
    const Handle<Object>& DungeonObject() const { return _dungeonObject; }
    void SetDungeonObject(Handle<Object> object) { _dungeonObject = std::move(object); }

    // What its story event makes of it, or else its terrain.
    cinder::GridCode GridCode() const { return _eventCode != cinder::GridCode::None ? _eventCode : _gridCode; }
    // Sets the terrain.
    void SetGridCode(cinder::GridCode code) { _gridCode = code; }

    const std::string& RootEventID() const { return _rootEventID; }
    const std::string& GetRootEventID() const { return _rootEventID; }
    void SetRootEventID(std::string id) { _rootEventID = std::move(id); }

    const std::string& EventID() const { return _eventID; }
    // The stage on show, or null. Whoever holds it keeps that stage when the event moves on.
    std::shared_ptr<const cinder::EventElement> EventElement() const { return _eventElement; }
    // Finds the story event that lies here on the current floor and takes on its current stage.
    void UpdateGrid();

    bool IsSound() const;

    CINDER_FIELDS(_x, _y, _isMapping, _gridCode, _eventCode, _rootEventID, DirectionCode, IsActive, IsRerolled,
                  LadderNo, RoomNo, DropItems, EnemyList, _eventID, _eventElement);

private:
    bool NamesKnownRows() const;

    int _x = 0;
    int _y = 0;
    bool _isMapping = false;
    Handle<Object> _dungeonObject;
    cinder::GridCode _gridCode = cinder::GridCode::None;
    cinder::GridCode _eventCode = cinder::GridCode::None;
    std::string _rootEventID;
    std::string _eventID;
    std::shared_ptr<cinder::EventElement> _eventElement;
};

}  // namespace cinder

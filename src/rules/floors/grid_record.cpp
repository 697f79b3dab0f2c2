/*
 * Lays story events over a cell's terrain and checks a cell's data. UpdateGrid finds the event at
 * the cell, copies its current stage and sets the overlay code, which GridCode() prefers to the
 * terrain. It reads the current game's floor and event flags, so both must be up to date before it
 * runs. IsSound tests ranges first and then, through NamesKnownRows, that the IDs exist in the
 * game's data.
 */
#include "rules/floors/grid_record.h"

#include "rules/events/event_data.h"
#include "rules/events/event_record.h"
#include "rules/events/root_data.h"
#include "rules/floors/map_record.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

GridCode OverlayOf(EventType type) {
    switch (type) {
        case EventType::Wall: return GridCode::MazeWall;
        case EventType::Door: return GridCode::Door;
        case EventType::Ladder: return GridCode::Ladder;
        case EventType::Event: return GridCode::Event;
        // None lets the terrain show through.
        default: return GridCode::None;
    }
}

const EventParams* FindEventAt(Cell cell) {
    for (const EventParams* event : EventData::Instance().GetEventParamsInDungeon(CurrentGame::Team().Floor())) {
        // If two events lie on one cell, the first in the list wins.
        if (event->GetEventLocation() == cell) return event;
    }
    return nullptr;
}

}  // namespace

GridRecord::GridRecord(Cell cell, cinder::GridCode gridCode, cinder::DirectionCode directionCode, bool isActive)
    : DirectionCode(directionCode), IsActive(isActive), _x(cell.x), _y(cell.y), _gridCode(gridCode) {}

void GridRecord::UpdateGrid() {
    _eventElement = nullptr;
    const EventParams* event = FindEventAt(Position());
    if (!event) return;

    _eventID = event->ID();
    const cinder::EventElement* stage = event->GetEventStatus(CurrentGame::Events().GetEventFlag(_eventID));
    if (!stage) return;

    _eventElement = std::make_shared<cinder::EventElement>(*stage);
    _eventCode = OverlayOf(stage->EventType());
    // A negative number leaves the cell's own LadderNo in place.
    if (stage->EventType() == EventType::Ladder && event->OptionalNumber() >= 0) LadderNo = event->OptionalNumber();
}

bool GridRecord::IsSound() const {
    // A cell whose terrain is a ladder needs a real number; elsewhere -1 stands for no ladder.
    const int lowestLadderNo = _gridCode == cinder::GridCode::Ladder ? 0 : -1;
    return IsMember(_gridCode) && IsMember(_eventCode) && IsMember(DirectionCode) && LadderNo >= lowestLadderNo &&
           LadderNo < MapRecord::LadderNum && (!DropItems || HasNoGaps(*DropItems)) &&
           (!_eventElement || _eventElement->IsSound()) && NamesKnownRows();
}

bool GridRecord::NamesKnownRows() const {
    if (!_eventID.empty() && !EventData::Instance().GetEventParams(_eventID)) return false;
    // Asks for the overlaid code, so the route event's ID is not checked while a story event hides
    // it.
    if (GridCode() == cinder::GridCode::RootEvent && !RootData::Instance().GetRootIDParams(_rootEventID)) return false;
    return !EnemyList || std::ranges::all_of(*EnemyList, [](const std::string& unitCode) {
        return EnemyData::Instance().GetEnemyParams(unitCode) != nullptr;
    });
}

}  // namespace cinder

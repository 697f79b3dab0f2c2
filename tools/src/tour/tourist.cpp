/*
 * Sets up game states by writing to the shared GameManager records, then loads the dungeon scene
 * again so that it is built from them. StartRun prepares the floor and the party; StandAt and
 * StandBefore then move the party about on that floor and end in Reenter themselves. Snap records
 * the result and checks its texts.
 */
#include "tourist.h"

#include "dungeon/dungeon_director.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "rules/run/play_record.h"
#include "support/game/arrange.h"
#include "support/game/floor_plan.h"

namespace cinder {

void Tourist::Snap(std::string_view name, float seconds) {
    Wait(seconds);
    SavePng(fmt::format("{}{}.png", _prefix, name));
    for (Text* text : World::Current().Root().GetComponentsInChildren<Text>()) {
        if (!text->GetObject().IsShown()) continue;
        // A text fails if it overflows its box or shows a run of five asterisks. The fault is
        // added to the error list, not thrown, so the tour goes on to its next picture.
        if (text->Overflows() || text->ShownText().find("*****") != std::string::npos) {
            Errors().push_back(
                fmt::format("{}: {} cannot show \"{}\"", name, text->GetObject().name, text->ShownText()));
        }
    }
}

void Tourist::Reenter() {
    GoTo(SceneName::Dungeon);
    Wait(0.2f);
}

void Tourist::StartRun(int floor) {
    OpenStage();
    MakeVeteran();
    const std::pair<int, const char*> gear[] = {{0, "CopperSword"}, {3, "PlankShield"}, {4, "FurHat"}, {5, "HideVest"}};
    for (const auto& [slot, id] : gear) GameManager::HeroRecord().Equipments()[slot] = MakeItem(id);
    for (const char* id : {"Flint01", "Flint01", "RawMeat", "RawMeat", "Mushroom", "Branch", "Branch", "Stone", "Stone",
                           "Stone", "Cloth", "Cloth", "Fiber", "Hide", "EmptyBottle", "Club"}) {
        GameManager::BagRecord().AddInBag(ItemRecord(id, 1), BagRecord::SILENT);
    }
    // The floor is entered before the status and soul are set, and the closing Reenter loads the
    // scene with those values.
    EnterFloor(*this, floor, RootEventCode::C);
    GameManager::HeroRecord().SurvivalStatus() = {72, 48, 85, 60};
    GameManager::TeamRecord().SetSoul(128);
    Reenter();
}

void Tourist::StandAt(GridCode code, bool isActive) {
    // The cell is looked up on the first call and kept, so a later call replaces the facility
    // there instead of taking another floor cell.
    MapRecord& map = GameManager::MapRecord();
    // The first in column order is the south-west corner of a room.
    if (!_facilityCell) _facilityCell = CellsOf(GridCode::RoomFloor).at(0);
    map.SetGridRecord(*_facilityCell, code, DirectionCode::West, isActive);
    PlaceParty(*_facilityCell, DirectionCode::West);
    Reenter();
}

void Tourist::StandBefore(const std::vector<Cell>& sights, int distance) {
    using enum DirectionCode;
    const MapRecord& map = GameManager::MapRecord();
    for (const Cell sight : sights) {
        for (const DirectionCode facing : {North, East, South, West}) {
            Cell cell = sight;
            bool isClear = true;
            for (int step = 0; step < distance; ++step) {
                // Steps backwards from the sight: facing North at distance 2, it tests the two
                // cells to the south, and the party stands on the farther one. Every cell on the
                // way must be floor, or the next facing is tried.
                cell = cell - StepTowards(facing);
                isClear &= map.GetGridCode(cell) == GridCode::MazeFloor || map.GetGridCode(cell) == GridCode::RoomFloor;
            }
            if (!isClear) continue;
            PlaceParty(cell, facing);
            return Reenter();
        }
    }
    // Also reached when the list of sights is empty.
    throw DriverError("this floor gives no clear view of the next sight");
}

void Tourist::Examine() {
    // Held slightly longer than the examining time, so that the hold doesn't end just short of it.
    Hold("ExamineButton", DungeonDirector::EXAMINING_TIME + 0.05f);
}

void Tourist::ReadOn() {
    WaitUntilTappable("NextPage");
    while (CanTap("NextPage")) Tap("NextPage");
}

}  // namespace cinder

// What the director opens when the party examines a cell or runs into a story event.

#include <algorithm>

#include "camp/craft/canvas_craft_controller.h"
#include "camp/loot/canvas_chest_controller.h"
#include "camp/loot/canvas_reward_controller.h"
#include "core/hub/game_manager.h"
#include "dungeon/dungeon_director.h"
#include "dungeon/party/player_controller.h"
#include "dungeon/windows/canvas_event_controller.h"
#include "dungeon/windows/canvas_ladder.h"
#include "dungeon/windows/canvas_root_controller.h"
#include "dungeon/windows/story.h"
#include "rules/events/event_data.h"
#include "rules/events/event_record.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/prefab_data.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

constexpr float LOOK_DOWN_TIME = 1;

// A reward number of 0 counts as content; a negative one means no reward. A stage with none of the
// three opens no window in GetBootEvent.
bool HasContent(const EventElement& stage) {
    const EventContent& content = stage.EventContent();
    return !content.EventTexts.empty() || !content.UpdateFlagID.empty() || content.EventRewardNo >= 0;
}

void OpenWindow(const Prefab& prefab) {
    Instantiate<CanvasBaseController>(prefab).Open();
}

// The object handle stays null for plain messages such as "Nothing", which belong to no object on
// the floor. Init comes before Open so that the window knows its event when it opens.
void OpenEvent(const std::string& eventID, Handle<Object> eventObject = {}) {
    auto& window = Instantiate<CanvasEventController>(PrefabData::Instance().CanvasEventPrefab);
    window.Init(eventID, eventObject);
    window.Open();
}

void OpenLadder(Cell cell) {
    const MapRecord& map = GameManager::MapRecord();
    const int ladderNo = map.GetGridLadderNo(cell);
    // Valid numbers run from 0 to LadderNum - 1. Anything else would index past the ladder
    // records, so the examine ends without a window.
    if (ladderNo < 0 || ladderNo >= MapRecord::LadderNum) return;
    auto& window = Instantiate<CanvasLadder>(PrefabData::Instance().CanvasLadderPrefab);
    window.SetLadderRecord(map.NextLadderRecords()[ladderNo]);
    window.Open();
}

void OpenCraft(FacilityCode facility) {
    auto& window = Instantiate<CanvasCraftController>(PrefabData::Instance().CanvasCraftPrefab);
    window.Init(facility);
    window.Open();
}

// Chests, junk, grass and ore share one window prefab; the code passed to InitChest tells it which
// of them was examined. The cell's object goes along with the drops.
void OpenGathering(GridCode code, Cell cell) {
    const MapRecord& map = GameManager::MapRecord();
    auto& window = Instantiate<CanvasChestController>(PrefabData::Instance().CanvasJunkPrefab);
    window.InitChest(code, map.GetDropItems(cell), map.GetGridObject(cell));
    window.Open();
}

// A bed that has been taken apart keeps what did not fit in the bag.
void OpenBed(Cell cell) {
    const MapRecord& map = GameManager::MapRecord();
    if (map.GetGridActive(cell)) return OpenWindow(PrefabData::Instance().CanvasBedPrefab);
    const auto leftovers = map.GetDropItems(cell);
    // No list and an empty list are treated alike: nothing is left to take, so a message appears
    // in place of the reward window.
    if (!leftovers || leftovers->empty()) return OpenEvent("NoBed");
    CanvasRewardController::Show(leftovers, GridCode::None, false, true);
}

void OpenWater(Cell cell) {
    if (!GameManager::MapRecord().GetGridActive(cell)) return OpenEvent("NoWater");
    OpenWindow(PrefabData::Instance().CanvasWaterPrefab);
}

}  // namespace

// Tries the possible targets in a fixed order and stops at the first that answers: the root event
// underfoot, the story event underfoot, the story event on the cell ahead, then the facility.
// ExamineFacility has a message as its fallback, so it must come last.
void DungeonDirector::Examining() {
    if (auto* tutorial = CanvasTutorialController::FindInstance()) tutorial->FinishSearch();
    // Ends the hold before anything opens; otherwise _isExamining would stay set and the time
    // would go on counting.
    TouchUpExamining();

    const Cell cell = GameManager::DungeonRecord().GetCurrentGrid();
    const int facing = GameManager::DungeonRecord().CurrentDirection();
    if (ExamineRootEvent(cell, facing)) return;
    if (ExamineMapEvent(cell, facing, EventBoot::AfterSerch)) return;
    // At the edge of the map the cell ahead lies outside it. GetBootEvent checks the range before
    // it reads the cell.
    if (ExamineMapEvent(cell + StepTowards(DirectionCode{facing}), facing, EventBoot::Before)) return;
    ExamineFacility(cell, facing);
}

bool DungeonDirector::ExamineRootEvent(Cell cell, int facing) {
    const MapRecord& map = GameManager::MapRecord();
    const DirectionCode direction = map.GetGridDirection(cell);
    // A root event without a direction can be examined from any side; one with a direction needs
    // the party to face that way.
    const bool isFaced = direction == DirectionCode::None || ToInt(direction) == facing;
    if (map.GetGridCode(cell) != GridCode::RootEvent || !isFaced) return false;

    const RootParams* rootParams = RootData::Instance().GetRootIDParams(map.GetRootEventID(cell));
    if (rootParams) StartRoutine(WaitRootEvent(rootParams, cell));
    // An ID that the table does not know gives false, so Examining goes on to the other targets.
    return rootParams != nullptr;
}

// Runs on after ExamineRootEvent has returned, which is why the cell is taken by value. The
// parameters are held by pointer and must outlive the wait.
Routine DungeonDirector::WaitRootEvent(const RootParams* rootParams, Cell cell) {
    if (rootParams->IsLookdown()) _playerController->SetLookingDown(true);
    co_await Seconds{rootParams->IsLookdown() ? LOOK_DOWN_TIME : 0};
    // The party is free meanwhile, and may have opened a window, met a monster or died.
    if (GameManager::Instance().IsModal() || GameManager::TeamRecord().IsDie()) co_return EndLookDown();
    auto& window = Instantiate<CanvasRootController>(PrefabData::Instance().CanvasRootPrefab);
    window.Init(*rootParams, cell);
    window.Open();
}

bool DungeonDirector::ExamineMapEvent(Cell cell, int facing, EventBoot eventBoot) {
    // This call already opens the window; the stage it gives only tells what else to set. The
    // shared pointer keeps that stage alive for the lines below, whatever happens to the event
    // meanwhile.
    const auto stage = GetBootEvent(cell, facing, eventBoot, true);
    if (!stage) return false;
    if (stage->IsLookdown()) _playerController->SetLookingDown(true);
    SetStageParameter(GetEventObject(GameManager::MapRecord().GetGridEventID(cell)), *stage, true);
    return true;
}

// Ladders and gathering nodes lie underfoot. Everything else stands against a wall and must be faced.
void DungeonDirector::ExamineFacility(Cell cell, int facing) {
    using enum GridCode;
    const MapRecord& map = GameManager::MapRecord();
    const GridCode code = map.GetGridCode(cell);
    if (code == Ladder) return OpenLadder(cell);
    if (code == Junk || code == Grass || code == Ore) return ExamineNode(code, cell);

    // A facility that is not faced is turned into None and lands in the default case. A bed seen
    // from the side therefore gives the message "Nothing", just as an empty cell does.
    switch (ToInt(map.GetGridDirection(cell)) == facing ? code : None) {
        case WorkBench: return OpenCraft(FacilityCode::WorkBench);
        case Forge: return OpenCraft(FacilityCode::Forge);
        case Anvil: return OpenCraft(FacilityCode::Anvil);
        case BrewingStand: return OpenCraft(FacilityCode::BrewingStand);
        case Dummy: return OpenWindow(PrefabData::Instance().CanvasTrainingPrefab);
        case Chest: return OpenGathering(Chest, cell);
        case Bed: return OpenBed(cell);
        case Water: return OpenWater(cell);
        default: return OpenEvent("Nothing");
    }
}

// Chests go straight to OpenGathering, because they are faced and not looked down on.
void DungeonDirector::ExamineNode(GridCode code, Cell cell) {
    if (auto* tutorial = CanvasTutorialController::FindInstance()) tutorial->FinishJunk();
    OpenGathering(code, cell);
    _playerController->SetLookingDown(true);
}

std::shared_ptr<const EventElement> DungeonDirector::GetBootEvent(Cell pos, int bootDirect, EventBoot eventBoot,
                                                                  bool isBoot) {
    const MapRecord& map = GameManager::MapRecord();
    // The range check must come first, since callers may pass a neighbouring cell that is off the
    // map.
    const auto stage = map.GetIsDungeonRange(pos) ? map.GetGridEventElement(pos) : nullptr;
    if (!stage || !isBoot || GameManager::Instance().IsModal() || stage->EventBoot() != eventBoot) return nullptr;
    // A stage whose direction is None accepts any facing.
    if (stage->Direct() != ToInt(DirectionCode::None) && stage->Direct() != bootDirect) return nullptr;

    const std::string& id = map.GetGridEventID(pos);
    // A stage's own window wins over the common event window, even if the stage has texts or a
    // reward too. It gets EndLookDown as its callback, so a view lowered by ExamineMapEvent comes
    // up again.
    if (stage->EventCanvas()) {
        auto& window = Instantiate<CanvasBaseController>(stage->EventCanvas());
        window.SetObject(GetEventObject(id));
        window.Open(Bind(this, &DungeonDirector::EndLookDown));
    } else if (HasContent(*stage)) {
        OpenEvent(id, GetEventObject(id));
    } else {
        // Callers take null to mean that no window opened, so an examine can go on to the next
        // target.
        return nullptr;
    }
    return stage;
}

void DungeonDirector::UpdateEventFlag(const std::string& id) {
    // Must run before the flag is counted, because it looks up the stage after the current flag.
    // With the flag at 1 it fetches stage 2; after the count it would fetch stage 3.
    AdvanceEventObject(id);
    GameManager::EventRecord().CountEventFlag(id);
    GameManager::MapRecord().UpdateMapping();
}

void DungeonDirector::AdvanceEventObject(const std::string& id) {
    const auto entry = FindEventObject(id);
    if (entry == EventObjects.end()) return;
    const EventElement* next =
        EventData::Instance().GetEventParams(id)->GetEventStatus(GameManager::EventRecord().GetEventFlag(id) + 1);
    // The next stage looks the same, so the object on the floor stays and is not built anew.
    if (next && next->EventPrefab() == entry->PrefabObject) return;

    if (entry->InstanceObject) entry->InstanceObject->Destroy();
    if (!next) {
        // The event has no further stage, so its entry goes too and later searches for this ID
        // find nothing.
        EventObjects.erase(entry);
        return;
    }
    entry->PrefabObject = next->EventPrefab();
    // PlaceStage gives null for a stage without a prefab. The entry remains with its cell, so a
    // later stage can still put an object there.
    entry->InstanceObject = PlaceStage(id, *next, entry->Position);
    GameManager::MapRecord().SetDungeonObject(entry->Position, entry->InstanceObject);
}

// Gives end() when the event has no entry. The iterator holds only until EventObjects grows or
// shrinks.
std::vector<DungeonDirector::EventObject>::iterator DungeonDirector::FindEventObject(const std::string& eventID) {
    return std::ranges::find(EventObjects, eventID, &EventObject::ID);
}

// Null for an event without an entry, such as one whose stage had no prefab when the floor was
// placed.
Handle<Object> DungeonDirector::GetEventObject(const std::string& eventID) {
    const auto entry = FindEventObject(eventID);
    return entry != EventObjects.end() ? entry->InstanceObject : nullptr;
}

}  // namespace cinder

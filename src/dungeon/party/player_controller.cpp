/*
 * Turns movement requests into grid steps and quarter turns, and settles what each arrival brings.
 * Move runs every frame and hands the request to TryStep or Turn, which change the dungeon record
 * at once and set a target; the routines Walk and Rotate then bring the object there. _isInput
 * shuts requests out from the start of a motion until near its end, and IsEvent does so while a
 * door, bonfire or battle has the party. Init has to run before the first move, because it takes
 * the targets from the recorded cell and facing.
 */
#include "dungeon/party/player_controller.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "camp/facilities/canvas_bonfire_controller.h"
#include "camp/loot/canvas_reward_controller.h"
#include "core/data/save_load_manager.h"
#include "core/sound/sound_manager.h"
#include "dungeon/dungeon_director.h"
#include "dungeon/map/canvas_mapping_controller.h"
#include "dungeon/objects/placing.h"
#include "dungeon/party/encounter.h"
#include "engine/base/clock.h"
#include "rules/floors/dungeon_record.h"
#include "rules/items/bag_record.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/system_data.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

constexpr float LIGHT_RANGE = 2;
constexpr float TORCH_RANGE = 3;
// This near its end a motion takes the next request, so that steps and turns chain without a halt.
constexpr float CHAIN_DISTANCE_SQUARED = 0.1f;
constexpr float CHAIN_ANGLE = 5;
constexpr float DOOR_REST_TIME = 0.5f;

Cell PartyCell() {
    return GameManager::DungeonRecord().GetCurrentGrid();
}

DirectionCode PartyFacing() {
    return DirectionCode{GameManager::DungeonRecord().CurrentDirection()};
}

void RevealSurroundings() {
    MapRecord& map = GameManager::MapRecord();
    // Marked before the redraw, because the map skips cells that are not yet mapped.
    map.SetMapping(PartyCell());
    CanvasMappingController::Instance().ShowMapping(PartyCell());
}

// Floor 0 teaches its lessons at fixed spots.
void CheckTutorial() {
    const Cell cell = PartyCell();
    if (GameManager::TeamRecord().Floor() == 0) {
        if (cell == Cell{6, 7} && PartyFacing() == DirectionCode::North) ShowTutorial(TutorialType::Door);
        if (cell == Cell{5, 6} && PartyFacing() == DirectionCode::West) ShowTutorial(TutorialType::Search);
        if (cell == Cell{5, 10} || cell == Cell{7, 10}) ShowTutorial(TutorialType::Ladder);
    }
    const GridCode code = GameManager::MapRecord().GetGridCode(cell);
    if (code == GridCode::Junk || code == GridCode::Grass || code == GridCode::Ore) ShowTutorial(TutorialType::Junk);
}

// A battle drops its items one unit at a time.
ItemList MergeByKind(const ItemList& drops) {
    ItemList merged;
    for (const ItemPtr& drop : drops) {
        // The merged list holds the same records as the drops, so the stack grows on the original
        // item. Drops A, B, A become A with one more and B. Adding 1 is right only because each
        // drop is a single unit.
        const auto same = std::ranges::find(merged, drop->ID, &ItemRecord::ID);
        same == merged.end() ? merged.push_back(drop) : (*same)->IncreaseStack(1);
    }
    return merged;
}

}  // namespace

void PlayerController::OnCreate() {
    // The first instance stays; a later one removes itself before it can register anywhere.
    if (FindInstance()) return GetObject().Destroy();
    ReplaceInstance();
    _animator = GetComponent<Animator>();
    CurrentGame::Links().torch = this;
    GameManager::Instance().Party = this;
}

void PlayerController::Init() {
    GetObject().position = _targetPosition = CenterOf(PartyCell());
    GetObject().rotation.y = _targetRotation = YawOf(PartyFacing());
    CheckDropItem();
}

void PlayerController::Move() {
    if (!TakesRequests()) return;
    // A step may follow a step that is still ending, and a turn a turn, but neither starts during
    // the other. With both requests set and the party at rest, the step wins.
    if (MoveVertical != 0 && !isRotating) {
        // A blocked step leaves _isPush as it was. A new press against a door stays new, while a
        // walk held into the door stays held until a frame without a walk request resets it.
        if (!TryStep(MoveVertical > 0)) return;
    } else if (MoveHoizontal != 0 && !isWalking) {
        Turn(MoveHoizontal > 0 ? 1 : -1);
    }
    _isPush = MoveVertical != 0;
}

bool PlayerController::TakesRequests() const {
    const GameManager& hub = GameManager::Instance();
    // The order matters: the director is asked only when the hub has one, and the team only when a
    // game is installed.
    return _isInput && !IsEvent && hub.Director && !hub.IsModal() && !DungeonDirector::Instance().IsExamining() &&
           CurrentGame::IsInstalled() && !GameManager::TeamRecord().IsDie();
}

// False when something on the cell ahead, or behind, stops the party.
bool PlayerController::TryStep(bool isForward) {
    if (auto* tutorial = CanvasTutorialController::FindInstance()) tutorial->FinishDoor();

    const MapRecord& map = GameManager::MapRecord();
    const Cell step = StepTowards(PartyFacing());
    const Cell next = isForward ? PartyCell() + step : PartyCell() - step;
    // Comes before every lookup on the cell, since the party may face the edge of the floor.
    if (!map.GetIsDungeonRange(next)) return false;

    // Only a new press boots an event on the cell ahead; walking into it with the request held
    // does not.
    if (!_isPush &&
        DungeonDirector::Instance().GetBootEvent(next, ToInt(PartyFacing()), EventBoot::Before, isForward)) {
        MoveVertical = 0;
        return false;
    }
    if (map.GetGridCode(next) == GridCode::Door) {
        MeetDoor(next, isForward && !_isPush);
        return false;
    }
    if (map.GetGridCode(next) == GridCode::BonFire) {
        MeetBonfire(next, isForward && !_isPush);
        return false;
    }
    // Enemies are met from the neighbouring cell: the recorded cell has not changed yet when the
    // battle starts.
    if (MeetEnemies(next) || !map.GetIsPass(next)) return false;

    _isInput = false;
    // Tells Walk that this step still owes its FinishStep.
    _isMoveFinish = false;
    GameManager::DungeonRecord().SetCurrentGrid(next);
    _targetPosition = CenterOf(next);
    // A walk that is still running picks up the new target by itself; a second routine would move
    // the party twice a frame.
    if (!IsMoving()) StartRoutine(Walk());
    return true;
}

void PlayerController::MeetDoor(Cell door, bool isFreshForward) {
    DungeonDirector& director = DungeonDirector::Instance();
    if (!isFreshForward) return director.SetIsFrontDoor(true);

    const Handle<Object> doorObject = GameManager::MapRecord().GetGridObject(door);
    const Handle<DoorController> controller = doorObject ? doorObject->GetComponent<DoorController>() : nullptr;
    // The party never stands in the doorway. From (5, 6) with a step of (1, 0), the door is (6, 6)
    // and the party comes out on (7, 6); a wall there keeps the door shut.
    const Cell beyond = door + StepTowards(PartyFacing());
    if (!controller || GameManager::MapRecord().GetIsWall(beyond)) return;

    IsEvent = true;
    // The last walk may still be short of its target; putting the party there lets that routine
    // end before PassDoor moves it.
    GetObject().position = _targetPosition;
    controller->OpenDoor(
        Bind(this, [=](PlayerController& self) { self.StartRoutine(self.PassDoor(controller, beyond)); }));
    // The party passes over the door's cell without stopping on it, so a goal there would never be
    // reached.
    if (director.AutoMovePos() == door) director.ResetAutoMove();
}

void PlayerController::MeetBonfire(Cell bonfire, bool isFreshForward) {
    if (!isFreshForward) return DungeonDirector::Instance().SetIsBonfire(true);
    IsEvent = true;
    // Kept for OnBonfire, which the pose calls later to open the window. Requests stay shut out
    // until OffBonfire.
    _eventGridPosition = bonfire;
    _dugeonCanvasObject->SetActive(false);
    _animator->SetBool("Bonfire", true);
}

bool PlayerController::MeetEnemies(Cell cell) {
    const EnemyGroup* enemies = WaitingEnemies(GameManager::MapRecord(), cell);
    if (!enemies || SystemData::Instance().IsNoEncount()) return false;
    IsEvent = true;
    StartEncounter(*enemies, cell, false);
    return true;
}

void PlayerController::Turn(int quarters) {
    _isInput = false;
    GameManager::DungeonRecord().SetCurrentDirection(ToInt(PartyFacing()) + quarters);
    // Left unwrapped so that the view takes the short way: a right turn from 270 aims at 360, not
    // back at 0.
    _targetRotation += static_cast<float>(quarters) * 90;
    if (!IsMoving()) StartRoutine(Rotate());
}

// Follows the target, which the next step may move on while this runs.
Routine PlayerController::Walk() {
    isWalking = true;
    Vec3& position = GetObject().position;
    while (position != _targetPosition) {
        const Vec3 rest = _targetPosition - position;
        // A squared distance of 0.1 is about 0.32 of a cell. Finishing here reopens input, so a
        // held request can move the target on before the party comes to rest.
        if (glm::dot(rest, rest) < CHAIN_DISTANCE_SQUARED && !_isMoveFinish) FinishStep();
        const float stride = moveSpeed * SpeedRate() * Clock::Delta();
        // The last stride lands exactly on the target, which the loop's exact comparison needs. At
        // speed 3 and a frame of 0.02 seconds, a stride is 0.06 cells.
        position = glm::length(rest) <= stride ? _targetPosition : position + glm::normalize(rest) * stride;
        co_await NextFrame{};
    }
    // A long frame can cover the last stretch in one stride and skip the check above; the step
    // must still have its effects, and only once.
    if (!_isMoveFinish) FinishStep();
    isWalking = false;
}

Routine PlayerController::Rotate() {
    isRotating = true;
    float& yaw = GetObject().rotation.y;
    while (yaw != _targetRotation) {
        if (std::abs(_targetRotation - yaw) < CHAIN_ANGLE) _isInput = true;
        const float swing = rotationSpeed * SpeedRate() * Clock::Delta();
        // Turns by at most one swing and stops on the target without overshooting: at 200 degrees
        // a second, a frame of 0.02 seconds allows 4 degrees.
        yaw = std::clamp(_targetRotation, yaw - swing, yaw + swing);
        co_await NextFrame{};
    }
    // Brings the angle back into one turn, so that 360 becomes 0 with the same view.
    yaw = _targetRotation = YawOf(PartyFacing());
    isRotating = false;
    // Needed when the last swing began more than CHAIN_ANGLE away and the loop never reopened
    // input.
    _isInput = true;

    if (auto* tutorial = CanvasTutorialController::FindInstance()) tutorial->FinishMove2();
    CheckTutorial();
}

// Not a walk: it costs nothing, and nothing on the cell beyond is asked.
Routine PlayerController::PassDoor(Handle<DoorController> door, Cell beyond) {
    GetObject().position = _targetPosition = CenterOf(beyond);
    _animator->SetTrigger("PassDoor");
    // The new cell is recorded before the save and the map update, as both are to work with the
    // far side of the door.
    GameManager::DungeonRecord().SetCurrentGrid(beyond);
    SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
    RevealSurroundings();
    door->CloseDoor();
    co_await Seconds{DOOR_REST_TIME};
    IsEvent = false;
}

float PlayerController::SpeedRate() const {
    // Read every frame by both routines, so a change of the automatic walk takes effect in the
    // middle of a motion.
    return DungeonDirector::Instance().IsAutoMove() ? _autoSpeedRate : 1;
}

void PlayerController::FinishStep() {
    // Set first, so that Walk does not finish the same step twice.
    _isMoveFinish = true;
    _isInput = true;
    if (auto* tutorial = CanvasTutorialController::FindInstance()) tutorial->FinishMove1();
    RevealSurroundings();

    // With a window already up, the event on this cell is not booted. Otherwise the requests are
    // dropped afterwards, so that the party does not walk on from the event.
    if (!GameManager::Instance().IsModal() && GameManager::MapRecord().GetGridEventStatus(PartyCell())) {
        DungeonDirector::Instance().GetBootEvent(PartyCell(), ToInt(PartyFacing()), EventBoot::After, true);
        ClearRequests();
    }
    GameManager::BagRecord().DownFreshness(1);
    if (CheckDropItem()) ClearRequests();
    GameManager::TeamRecord().ProgressDungeon();
    // Follows the changes to the bag and the team, so that the refresh works with their new
    // values.
    CurrentGame::UpdateInfo();
    CheckTutorial();
}

// True when there was loot to show.
bool PlayerController::CheckDropItem() {
    TeamRecord& team = GameManager::TeamRecord();
    if (team.RewardRecords().empty()) return false;
    // The window gets a list of its own, so clearing the team's rewards does not empty it.
    // Clearing them also keeps the next step from showing the same loot again.
    CanvasRewardController::Show(std::make_shared<ItemList>(MergeByKind(team.RewardRecords())), GridCode::None, true,
                                 false);
    team.ClearRewardItem();
    return true;
}

void PlayerController::OnTorch() {
    _light->Range = TORCH_RANGE;
    // The volume is taken over each time the torch is lit.
    _torchSound->Volume = SoundManager::Instance().SEVolume();
    _torchSound->Play();
}

void PlayerController::OffTorch() {
    _light->Range = LIGHT_RANGE;
    _torchSound->Stop();
}

void PlayerController::LieDown() {
    _animator->Play("Lying");
}

void PlayerController::OnLookUp() {
    _animator->SetTrigger("LookUp");
}

void PlayerController::SetLookingDown(bool isLookingDown) {
    _animator->SetBool("Junk", isLookingDown);
}

void PlayerController::OnDie() {
    _animator->SetBool("Die", true);
}

void PlayerController::OnBonfire() {
    auto& window = Instantiate<CanvasBonfireController>(PrefabData::Instance().CanvasBonfirePrefab);
    // The window gets the animator to go on with the pose, and the cell that MeetBonfire stored.
    window.InitBonfire(_animator, _eventGridPosition);
    window.Open();
}

void PlayerController::OffBonfire() {
    // Ends what MeetBonfire began: requests are taken again and the dungeon canvas returns.
    IsEvent = false;
    isWalking = false;
    _dugeonCanvasObject->SetActive(true);
}

void PlayerController::PlaySEDie1() {
    SoundManager::Instance().PlaySE("Die1");
}

void PlayerController::PlaySEDie2() {
    SoundManager::Instance().PlaySE("Die2");
}

}  // namespace cinder

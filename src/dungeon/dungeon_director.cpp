/*
 * Drives the dungeon scene frame by frame, once the set-up has raised _isFloorReady. Each frame
 * reads the input into the movement requests of _playerController, then advances the examine hold,
 * and last lets the automatic walk write its own requests over the idle ones. The touch handlers
 * serve both the buttons read here and the scene's handlers, so they check for themselves whether
 * a window or a step is in the way. Opening a window comes back through OpenModal, which drops the
 * hold and the walk.
 */
#include "dungeon/dungeon_director.h"

#include "core/data/data_manager.h"
#include "core/hub/game_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "core/windows/canvas_base_controller.h"
#include "dungeon/map/canvas_mapping_controller.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "rules/floors/auto_move.h"
#include "rules/floors/dungeon_record.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/system_data.h"
#include "views/status/team_status_controller.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {

// Other code reaches the director through these shared links, so each new scene's director must
// put itself in place of the last one.
void DungeonDirector::OnCreate() {
    ReplaceInstance();
    CurrentGame::Links().infectionView = this;
    ICampSite::Current = this;
}

void DungeonDirector::Start() {
    DataManager::StartScene(this);
}

void DungeonDirector::UpdateInfo() {
    TeamStatusController::Instance().UpdateInfo();

    TeamRecord& team = GameManager::TeamRecord();
    // The flag makes this happen once: with a HerbNum of 100, move 99 does nothing, move 100 plays
    // the sound and sets the flag, and later calls just show the object.
    if (!team.IsHerb() && team.MoveNum() >= GameData::Instance().GetGameParamsValue("HerbNum")) {
        SoundManager::Instance().PlaySE("Craft");
        team.SetIsHerb(true);
    }
    _herbObject->SetActive(team.IsHerb());
}

// A hold that went on under the window would open a second one over it.
void DungeonDirector::OpenModal() {
    ResetAutoMove();
    TouchUpExamining();
}

void DungeonDirector::HideUI() {
    for (const Handle<Object>& object : UIObjects) object->SetActive(false);
}

void DungeonDirector::Infection() {
    _damageAnimation->SetTrigger("Infection");
}

void DungeonDirector::EndLookDown() {
    _playerController->SetLookingDown(false);
}

void DungeonDirector::EffectHerb() {
    SoundManager::Instance().PlaySE("Herb");
    _herbEffectObject->SetActive(true);
    _herbEffectObject->GetComponent<Animator>()->SetTrigger("Play");
}

// Forgets the goal as well. Code that merely clears _isAutoMove keeps the goal, so the AutoMove
// button can take the walk up again.
void DungeonDirector::ResetAutoMove() {
    _isAutoMove = false;
    _autoMovePos = NO_CELL;
    CanvasMappingController::Instance().HideTargetMark();
}

// Once the run is lost, keys must not open the bag or a ladder in the moment before the game-over window.
void DungeonDirector::Update() {
    if (!_isFloorReady || GameManager::TeamRecord().IsDie()) return;
    // An open window stops the reading of input, but not the two updates below.
    if (!GameManager::Instance().IsModal()) UpdateInput();
    UpdateExamining();
    if (SystemData::Instance().IsPC() && Input::GetButtonDown("AutoMove")) _isAutoMove = true;
    if (_isAutoMove) UpdateAutoMove();
}

void DungeonDirector::UpdateInput() {
    const InputManager& input = InputManager::Instance();
    const float turn = input.HorizontalRawL != 0 ? input.HorizontalRawL : input.HorizontalDrag;
    const float walk = input.VerticalRawL != 0 ? input.VerticalRawL : input.VerticalDrag;
    // Turning and walking at once cancel each other: with turn 1 and walk 1 both requests become
    // 0. With no input the zeros also wipe the request left from the frame before.
    _playerController->MoveHoizontal = walk == 0 ? turn : 0;
    _playerController->MoveVertical = turn == 0 ? walk : 0;
    if (turn != 0 || walk != 0) _isAutoMove = false;

    CanvasMappingController& map = CanvasMappingController::Instance();
    if (input.IsButtonDownA && !CanvasTutorialController::AwaitsTouch()) TouchDownExamining();
    if (input.IsButtonUpA) TouchUpExamining();
    if (input.IsButtonDownB) map.IsMapping() ? map.TouchMappingBackGround() : TouchConfig();
    if (input.IsButtonDownX) TouchInventory();
    if (input.IsButtonDownY) map.TouchMapping();
}

void DungeonDirector::UpdateExamining() {
    if (_isExamining) {
        _examining += Clock::Delta();
        // Examining resets the time to 0 through TouchUpExamining, so the mask below empties and
        // its object is hidden in the same frame. Halfway, at 0.5 seconds, the mask is half full.
        if (_examining >= EXAMINING_TIME) Examining();
        _examiningMask->FillAmount = _examining / EXAMINING_TIME;
    }
    _examiningObject->SetActive(_isExamining);
}

void DungeonDirector::UpdateAutoMove() {
    if (_autoMovePos == NO_CELL) {
        _isAutoMove = false;
        return;
    }
    // Letting go for one frame makes the next request a fresh press.
    if (std::exchange(_isFrontDoor, false) || std::exchange(_isBonfire, false))
        return _playerController->ClearRequests();

    const DungeonRecord& dungeon = GameManager::DungeonRecord();
    // One action is asked for per frame, from the cell and facing of that moment, so the route
    // follows the party wherever it stands.
    switch (AutoMove::GetNextAction(GameManager::MapRecord(), dungeon.GetCurrentGrid(), dungeon.CurrentDirection(),
                                    _autoMovePos)) {
        case AutoMoveAction::Move: _playerController->MoveVertical = 1; break;
        case AutoMoveAction::TurnLeft: _playerController->MoveHoizontal = -1; break;
        case AutoMoveAction::TurnRight: _playerController->MoveHoizontal = 1; break;
        case AutoMoveAction::NoPath:
        case AutoMoveAction::AlreadyAtGoal: ResetAutoMove(); break;
        case AutoMoveAction::None: _playerController->ClearRequests(); break;
    }
}

void DungeonDirector::TouchDownExamining() {
    if (GameManager::Instance().IsModal() || _playerController->IsMoving()) return;
    _isExamining = true;
    _isAutoMove = false;
}

void DungeonDirector::TouchUpExamining() {
    _isExamining = false;
    _examining = 0;
}

// Like every window, these three stop the automatic walk through OpenModal.
void DungeonDirector::TouchConfig() {
    // Unlike the bag and the herb, the settings may open during a step or an examine hold, so
    // IsBusy is not used here.
    if (GameManager::Instance().IsModal()) return;
    SoundManager::Instance().PlayTouchSE();
    Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasConfigPrefab).Open();
}

void DungeonDirector::TouchInventory() {
    if (IsBusy()) return;
    if (auto* tutorial = CanvasTutorialController::FindInstance()) tutorial->FinishSurvive3();
    SoundManager::Instance().PlaySE("Bag");
    Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasInventoryPrefab).Open();
}

void DungeonDirector::TouchHerb() {
    if (IsBusy()) return;
    SoundManager::Instance().PlayTouchSE();
    Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasHerbPrefab).Open();
}

bool DungeonDirector::IsBusy() const {
    return GameManager::Instance().IsModal() || _isExamining || _playerController->IsMoving();
}

}  // namespace cinder

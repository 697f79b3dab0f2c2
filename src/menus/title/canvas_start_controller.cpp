/*
 * Runs the title's start menu and picks the scene in which the game goes on. The start button and
 * the A button both lead to TouchStart, which sets IsStart on the title director, so that one
 * start goes through and Touch there no longer opens the menu. Closing clears the animator's
 * IsOpen at once and hides the object half a second later.
 */
#include "menus/title/canvas_start_controller.h"

#include "core/hub/game_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "menus/menu_openers.h"
#include "menus/title/title_director.h"
#include "rules/run/play_record.h"

namespace cinder {
namespace {

SceneName SceneToStartIn(const PlayRecord& play) {
    switch (play.SceneName) {
        case SceneName::NONE:
        // No run is stored here: with 50 souls the player goes to the power-ups first, with none
        // straight into the dungeon.
        case SceneName::Title: return play.Soul > 0 ? SceneName::PowerUp : SceneName::Dungeon;
        case SceneName::Battle:
        case SceneName::Result: return play.SceneName;
        // Any other stored scene, PowerUp included, leads into the dungeon.
        default: return SceneName::Dungeon;
    }
}

}  // namespace

void CanvasStartController::Start() {
    _startButton->OnClickCallback = Bind(this, &CanvasStartController::TouchStart);
    _cloudButton->OnClickCallback = Bind(this, &CanvasStartController::TouchCloud);
}

void CanvasStartController::Update() {
    // Not before the menu stands, or the press that opened it would also start the game.
    const bool standsOpen = _startAnimator->StateName() == "Open" && _startAnimator->IsFinished();
    // The menu is not modal itself, so an open window means that the press is meant for that
    // window.
    if (standsOpen && InputManager::Instance().IsButtonDownA && !GameManager::Instance().IsModal()) TouchStart();
}

void CanvasStartController::TouchStart() {
    // The exchange sets the flag and returns its old value, so a second press ends here.
    if (std::exchange(TitleDirector::Instance().IsStart, true)) return;
    SoundManager::Instance().PlaySE(SECode::Start);
    StartRoutine(LeaveTitle());
}

Routine CanvasStartController::LeaveTitle() {
    co_await NextFrame{};
    const SceneName scene = SceneToStartIn(GameManager::PlayRecord());
    // The other two scenes go on with the title's music.
    if (scene == SceneName::Dungeon || scene == SceneName::Battle) {
        SoundManager::Instance().StopBGM();
        TitleDirector::Instance().HideUI();
    }
    GameManager::Instance().LoadSceneFadeOut(scene);
}

void CanvasStartController::TouchCloud() {
    OpenAccountScreen();
}

void CanvasStartController::TouchClose() {
    SoundManager::Instance().PlayCancelSE();
    _startAnimator->SetBool("IsOpen", false);
    StartRoutine(HideOnceClosed());
}

Routine CanvasStartController::HideOnceClosed() {
    co_await Seconds{0.5f};
    // The player may have opened it again meanwhile.
    if (!_startAnimator->GetBool("IsOpen")) GetObject().SetActive(false);
}

}  // namespace cinder

// The hub's scene changes, and the end of a lost run.

#include "core/data/save_load_manager.h"
#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/windows/canvas_base_controller.h"
#include "core/windows/canvas_game_over.h"
#include "core/windows/canvas_transition_controller.h"
#include "engine/scene/world.h"
#include "rules/run/play_record.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/hero_record.h"
#include "rules/units/unit_links.h"

namespace cinder {
namespace {

// LostBattle passes -1, LostSurvival its own code. An unknown code gives an empty reason, and the
// game-over screen still comes up.
std::string GameOverReason(int dieCode) {
    switch (dieCode) {
        case -1: return LocalizeData::GetLocalize("GameOver_LP");
        case 0: return LocalizeData::GetLocalize("GameOver_Hunger");
        case 1: return LocalizeData::GetLocalize("GameOver_Thirst");
        case 2: return LocalizeData::GetLocalize("GameOver_Fatigue");
        case 3: return LocalizeData::GetLocalize("GameOver_Temperature");
        default: return {};
    }
}

}  // namespace

// The scene is not loaded here: LoadScene is handed to the curtain as its callback. When a change
// is already under way there is no curtain to use, and the call does nothing.
void GameManager::LoadSceneFadeOut(SceneName sceneName, float speed, std::string info, float waitTime) {
    if (CanvasTransitionController* curtain = BeginSceneChange()) {
        curtain->Transition(Bind(this, &GameManager::LoadScene, sceneName), TransitionMode::FadeOut, std::move(info),
                            Color::Black(), speed, 0, waitTime);
    }
}

void GameManager::LoadSceneEncount(SceneName sceneName) {
    if (CanvasTransitionController* curtain = BeginSceneChange()) {
        curtain->Transition(Bind(this, &GameManager::LoadScene, sceneName), TransitionMode::Encount, "", Color::Black(),
                            0.25f, 0, 0);
    }
}

CanvasTransitionController* GameManager::BeginSceneChange() {
    // Tests and sets the flag in one step, so of two requests in a row the first wins and the
    // second gets null.
    if (std::exchange(_isChangingScene, true)) return nullptr;
    // A game-over screen that is still due would land in the next scene.
    StopRoutines();
    // The old scene's director and windows are forgotten now, before the curtain starts, so
    // neither UpdateInfo nor IsModal reaches into a scene that is on its way out.
    Director = nullptr;
    _modals.clear();
    if (!CanvasTransitionController::FindInstance()) Instantiate(PrefabData::Instance().CanvasTransitionPrefab);
    return CanvasTransitionController::FindInstance();
}

void GameManager::LoadScene(SceneName sceneName) {
    // The flag falls only when the world calls back. Until then further scene changes, curtain
    // fades, saving on leaving and ending a run are all refused.
    World::Current().LoadScene(NameOf(sceneName), Bind(this, [](GameManager& hub) { hub._isChangingScene = false; }));
}

void GameManager::AbandonScene() {
    // Looks only at the direct children of the scene root: a window counts as one when its
    // controller sits on that top object itself.
    for (Object* object : World::Current().SceneRoot().Children()) {
        if (!object->GetComponent<CanvasBaseController>()) object->Freeze();
    }
}

void GameManager::ClearCurtain() {
    CanvasTransitionController* curtain = CanvasTransitionController::FindInstance();
    if (curtain && !_isChangingScene) curtain->Transition({}, TransitionMode::Clear, "", Color::Clear(), 2, 0, 0);
}

void GameManager::FadeIn(Action onCompleted, float waitTime) {
    CanvasTransitionController* curtain = CanvasTransitionController::FindInstance();
    if (!curtain || _isChangingScene) return;
    curtain->Transition(std::move(onCompleted), TransitionMode::FadeIn, "", Color::Black(), waitTime, 0, 0);
}

std::string GameManager::GetSceneName() const {
    return World::Current().SceneName();
}

// EndRun comes first and can refuse, so the skill, the team's loss and the save happen once per
// run. The save follows the record changes, so that it holds them, and does not wait for the
// delayed game-over screen.
void GameManager::LostBattle() {
    if (!EndRun()) return;
    if (const Handle<ISkillEngine>& skillEngine = CurrentGame::Links().skillEngine) {
        skillEngine->SetBootSkill(HeroRecord(), nullptr, BootTimingCode::BattleLost, 0);
    }
    TeamRecord().LostBattle();
    SaveLoadManager::Instance().AutoSave(PlayRecord());
    StartRoutine(ShowGameOver(GameOverReason(-1)));
}

void GameManager::LostSurvival(int dieCode) {
    if (!EndRun()) return;
    if (Party) Party->OnDie();
    SaveLoadManager::Instance().AutoSave(PlayRecord());
    StartRoutine(ShowGameOver(GameOverReason(dieCode)));
}

void GameManager::SaveOnLeaving() {
    // Uses SaveData and not AutoSave, so it writes even when autosaving is turned off.
    if (_isPlayRecordLoad && !_isChangingScene) SaveLoadManager::Instance().SaveData(PlayRecord());
}

bool GameManager::EndRun() {
    // The death flag is what makes a run end once: if hunger strikes after a lost battle,
    // LostSurvival stops here and no second game-over screen is queued.
    if (_isChangingScene || TeamRecord().IsDie()) return false;
    TeamRecord().SetIsDie(true);
    // From this moment, whatever is saved or resumed must lead to the result and not back to a dead hero. The run
    // is saved so at once, or a game ended while the game-over screen is up would resume before the fall.
    PlayRecord().SceneName = SceneName::Result;
    SoundManager::Instance().StopBGM();
    if (Director) Director->HideUI();
    return true;
}

// The reason is taken by value because the coroutine outlives its caller: it is read only after
// the two-second wait, when a reference to the caller's temporary would dangle.
Routine GameManager::ShowGameOver(std::string reason) {
    co_await Seconds{2};
    Instantiate<CanvasGameOver>(PrefabData::Instance().CanvasGameOverPrefab).SetReason(reason);
}

}  // namespace cinder

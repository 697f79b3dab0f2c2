/*
 * Runs the settings window, whose sliders act on the sound manager and whose buttons save, leave
 * or give up the game. Which buttons show is worked out anew in each Update from the hub and the
 * play record, so the window follows a game that loads or a run that ends while it is open. Giving
 * up takes a dialog and then GiveUp, which checks the run once more before it resets the record.
 */
#include "menus/settings/canvas_config_controller.h"

#include "core/data/save_load_manager.h"
#include "core/hub/game_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "core/windows/info_manager.h"
#include "engine/base/build.h"
#include "engine/platform/application.h"
#include "menus/menu_openers.h"
#include "rules/run/play_record.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/settings.h"

namespace cinder {
namespace {

// Goes by the scene stored in the record and not by the one on screen, so a saved run can also be
// given up from the title. A run that has reached its result no longer counts.
bool IsRunUnderWay() {
    const SceneName savedScene = GameManager::PlayRecord().SceneName;
    return savedScene == SceneName::Dungeon || savedScene == SceneName::Battle;
}

}  // namespace

void CanvasConfigController::StartCanvas() {
    BGMVolumeSlider->Value = SoundManager::Instance().BGMVolume();
    SEVolumeSlider->Value = SoundManager::Instance().SEVolume();
    OfferWhatApplies();
}

void CanvasConfigController::Update() {
    CanvasBaseController::Update();
    // A window that is leaving keeps the buttons it had, even if the record changes under it.
    if (!IsLeaving()) OfferWhatApplies();
}

void CanvasConfigController::OfferWhatApplies() {
    const GameManager& hub = GameManager::Instance();
    const bool hasSavedGame = hub.IsPlayRecordLoad();
    const bool isOnTitle = hub.GetSceneName() == NameOf(SceneName::Title);
    _debugObject->SetActive(Build::IsDebug());
    _debugObject2->SetActive(Build::IsDebug() && hasSavedGame);
    _saveButton->SetActive(hasSavedGame);
    _titleButton->SetActive(!isOnTitle);
    // The saved game is checked first, so the stored scene is not consulted before a record has
    // loaded.
    _giveupButton->SetActive(hasSavedGame && IsRunUnderWay());
    _cloudButton->SetActive(hasSavedGame && isOnTitle);
}

void CanvasConfigController::UpdateInput() {
    // With a dialog on top, B belongs to the dialog and must not close the settings beneath it.
    if (InputManager::Instance().IsButtonDownB && GameManager::Instance().IsTopModal(GetObject())) ButtonClose();
}

void CanvasConfigController::ChangeBGMVolume() {
    SoundManager::Instance().SetBGMVolume(BGMVolumeSlider->Value);
}

void CanvasConfigController::ChangeSEVolume() {
    SoundManager::Instance().SetSEVolume(SEVolumeSlider->Value);
}

void CanvasConfigController::ButtonClose() {
    SoundManager::Instance().PlayCancelSE();
    SoundManager::Instance().SaveVolume();
    Close();
}

void CanvasConfigController::ButtonSave() {
    SoundManager::Instance().PlayTouchSE();
    SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
}

void CanvasConfigController::ButtonTitle() {
    SoundManager::Instance().PlayTouchSE();
    // The record is not reset here, unlike in GiveUp, so the run can be taken up again from the
    // title.
    GameManager::Instance().LoadSceneFadeOut(SceneName::Title);
    Close();
}

void CanvasConfigController::ButtonGiveup() {
    InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize("GiveupInfo"),
                                       Bind(this, &CanvasConfigController::GiveUp));
}

void CanvasConfigController::GiveUp() {
    // The question may have been asked of a run that has been lost since. Its souls are then the result's to bank,
    // and the answer closes the question and nothing more.
    if (!IsRunUnderWay()) return;
    GameManager& hub = GameManager::Instance();
    SoundManager::Instance().PlayTouchSE();
    hub.AbandonScene();
    GameManager::PlayRecord().InitPlayRecord();
    hub.LoadSceneFadeOut(SceneName::Title);
    // The save has to follow the reset; the other way round, the stored game would still hold the
    // abandoned run.
    SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
    Close();
}

void CanvasConfigController::ButtonCloud() {
    OpenAccountScreen();
}

void CanvasConfigController::OnClickFullScreenMode() {
    Application::SetFullScreen(true);
}

void CanvasConfigController::OnClickWindowMode() {
    Application::SetFullScreen(false);
}

void CanvasConfigController::Quit() {
    Application::Quit();
}

void CanvasConfigController::TouchInfo() {
    Application::OpenUrl(Settings::Current().infoPage);
}

void CanvasConfigController::TouchPrivacyPolicy() {
    Application::OpenUrl(Settings::Current().privacyPolicyPage);
}

}  // namespace cinder

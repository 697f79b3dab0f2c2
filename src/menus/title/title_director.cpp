/*
 * Brings up the title in two steps and then waits for input. Start puts up the loading texts and
 * hands StartScene the callbacks that keep them current; StartDirector loads the play record,
 * swaps those texts for the start prompt and sets _isLoaded. Until then Touch does nothing, while
 * the settings can already be opened. IsStart is shared with the start menu, which sets it once a
 * start is chosen.
 */
#include "menus/title/title_director.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "core/data/save_load_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "core/windows/canvas_base_controller.h"
#include "engine/base/build.h"
#include "menus/menu_openers.h"
#include "rules/run/play_record.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/settings.h"

namespace cinder {

void TitleDirector::Start() {
    VersionText->SetText(Settings::Current().version);
    // The count of tables is known only once the version sheet has come, which may take long.
    _loadingText->SetText("LOADING...");
    DataManager::StartScene(this, Bind(this, &TitleDirector::LoadStatus), Bind(this, &TitleDirector::LoadStatusInfo));
}

void TitleDirector::StartDirector() {
    GameManager& hub = GameManager::Instance();
    LoadStatusInfo("Load play record...");
    hub.LoadPlayRecord(Bind(this, &TitleDirector::LoadStatusInfo));
    LoadStatusInfo("Loaded play record...");

    ShowVersionsAndMarks();
    _startText->SetActive(true);
    _loadingText->GetObject().SetActive(false);
    _loadingTextInfo->GetObject().SetActive(false);

    SoundManager::Instance().PlayTitleBGM();
    hub.ClearCurtain();
    // Set after the record has loaded, because Touch reads the consent from it.
    _isLoaded = true;
    SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
}

void TitleDirector::ShowVersionsAndMarks() {
    const SystemData& system = SystemData::Instance();
    // Adds to the text that Start has set, so this must run after Start and once only: a second
    // call would append the suffix again.
    if (system.IsPC()) VersionText->SetText(VersionText->GetText() + "_PC");
    VersionText_DB->SetText(DataManager::Instance().VersionText());
    // The two marks have different sources: this one follows the system table, the next the kind
    // of build.
    DebugMark->SetActive(system.IsDebug());
    DevelopMark->SetActive(Build::IsDebug());
}

void TitleDirector::LoadStatus(int current, int max) {
    _loadingText->SetText(fmt::format("LOADING... {0}/{1}", current, max));
}

void TitleDirector::LoadStatusInfo(const std::string& status) {
    _loadingTextInfo->SetText(status);
}

void TitleDirector::HideUI() {
    _startText->SetActive(false);
    _fireObject->SetActive(false);
    _canvasStart->SetActive(false);
}

void TitleDirector::Update() {
    if (GameManager::Instance().IsModal()) return;
    const InputManager& input = InputManager::Instance();
    if (input.IsButtonDownA) Touch();
    if (input.IsButtonDownB) TouchConfig();
}

void TitleDirector::Touch() {
    if (IsStart || !_isLoaded) return;
    // Without consent the policy window opens in place of the menu, and the next touch checks
    // again.
    if (!GameManager::PlayRecord().PrivacyPolicy) {
        return Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasPrivacyPolicyPrefab).Open();
    }
    _canvasStart->SetActive(true);
    // This also keeps a HideOnceClosed that is still waiting from hiding the reopened menu.
    _startAnimator->SetBool("IsOpen", true);
}

void TitleDirector::TouchConfig() {
    OpenSettings();
}

}  // namespace cinder

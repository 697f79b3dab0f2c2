/*
 * Connects the three buttons of the consent window to their handlers. Agreeing is the one answer
 * that changes the play record; refusing just closes the window, and opening the policy page
 * leaves it up for an answer.
 */
#include "menus/prompts/canvas_privacy_policy_controller.h"

#include "core/data/save_load_manager.h"
#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/platform/application.h"
#include "rules/run/play_record.h"
#include "rules/sheets/settings.h"

namespace cinder {

void CanvasPrivacyPolicyController::StartCanvas() {
    _agreeButton->OnClickCallback = Bind(this, &CanvasPrivacyPolicyController::TouchAgree);
    _disagreeButton->OnClickCallback = Bind(this, &CanvasPrivacyPolicyController::TouchDisagree);
    _privacyPolicyButton->OnClickCallback = Bind(this, &CanvasPrivacyPolicyController::TouchPrivacyPolicy);
}

void CanvasPrivacyPolicyController::TouchAgree() {
    SoundManager::Instance().PlayTouchSE();
    // Must come before SaveData, which is handed the whole record and would otherwise store it
    // without the consent.
    GameManager::PlayRecord().PrivacyPolicy = true;
    SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
    Close();
}

void CanvasPrivacyPolicyController::TouchDisagree() {
    SoundManager::Instance().PlayCancelSE();
    Close();
}

void CanvasPrivacyPolicyController::TouchPrivacyPolicy() {
    SoundManager::Instance().PlayTouchSE();
    Application::OpenUrl(Settings::Current().privacyPolicyPage);
}

}  // namespace cinder

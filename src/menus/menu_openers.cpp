#include "menus/menu_openers.h"

#include "account/cloud_controller.h"
#include "core/data/data_manager.h"
#include "core/data/save_load_manager.h"
#include "core/sound/sound_manager.h"
#include "core/windows/canvas_base_controller.h"
#include "rules/run/play_record.h"
#include "rules/sheets/prefab_data.h"

namespace cinder {
namespace {

// The career in play is set aside, not written over: the player may have downloaded the wrong one. It stays in play
// unless the downloaded one is stored.
bool AdoptSavedGame(std::shared_ptr<PlayRecord> downloaded) {
    if (!SaveLoadManager::Instance().AdoptDownloadedGame(*downloaded)) return false;
    GameManager::Instance().SetPlayRecord(std::move(downloaded));
    return true;
}

}  // namespace

void OpenSettings() {
    if (GameManager::Instance().IsModal() && DataManager::Instance().IsLoad()) return;
    SoundManager::Instance().PlayTouchSE();
    Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasConfigPrefab).Open();
}

void OpenAccountScreen() {
    SoundManager::Instance().PlayTouchSE();
    GameManager::Instance().LoadPlayRecord();
    Instantiate<CloudController>(PrefabData::Instance().CanvasCloudPrefab)
        .StartCloud(GameManager::GetLocalizeNo(), std::make_shared<PlayRecord>(GameManager::PlayRecord()), {},
                    AdoptSavedGame, {});
}

}  // namespace cinder

#include "core/data/save_load_manager.h"

#include "core/data/store_keys.h"
#include "core/windows/info_manager.h"
#include "engine/base/log.h"
#include "engine/storage/preference_store.h"
#include "rules/run/play_record.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/settings.h"

namespace cinder {

const std::string& SaveLoadManager::PASSWORD() {
    return Settings::Current().password;
}

EncryptedStore SaveLoadManager::Store() {
    return {PreferenceStore::Current(), PASSWORD()};
}

bool SaveLoadManager::SaveData(const PlayRecord& playRecord) {
    return SaveData(playRecord, SavedGameKey());
}

void SaveLoadManager::AutoSave(const PlayRecord& playRecord) {
    if (SystemData::Exists() && !SystemData::Instance().DontAutoSave()) SaveData(playRecord);
}

void SaveLoadManager::MoveSavedGameAside() {
    int number = 1;
    while (Store().Has(DamagedGameKey(number))) ++number;
    _holdsDamagedGame = !Store().MoveAside(SavedGameKey(), DamagedGameKey(number));
}

bool SaveLoadManager::Write(const std::string& key, std::string_view text) {
    if (key != SavedGameKey()) return Store().Write(key, text);
    if (WriteSavedGame(text)) return true;
    ReportFailedSave();
    return false;
}

bool SaveLoadManager::WriteSavedGame(std::string_view text) {
    if (_holdsDamagedGame) MoveSavedGameAside();
    if (_holdsDamagedGame) return false;

    // A saved game without its version entry would be taken for none at the next start.
    PreferenceStore& preferences = PreferenceStore::Current();
    return preferences.Transaction([&] {
        Store().Write(SavedGameKey(), text);
        preferences.SetInt(PlayDataVersionKey, CURRENT_VERSION);
    });
}

void SaveLoadManager::ReportFailedSave() {
    Log::Error("The game could not be saved.");
    if (_toldInScene) return;
    _toldInScene = InfoManager::FindInstance();
    if (_toldInScene) _toldInScene->ShowDialog(LocalizeData::GetLocalize("SaveFailed_INFO"));
}

}  // namespace cinder

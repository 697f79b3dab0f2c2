#include "core/data/save_load_manager.h"

#include <algorithm>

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
    _holdsDamagedGame = !Store().MoveAside(SavedGameKey(), NextSetAsideKey());
}

std::vector<std::string> SaveLoadManager::SetAsideGameKeys() const {
    std::vector<std::pair<int, std::string>> numbered;
    for (std::string& key : PreferenceStore::Current().KeysStartingWith(DamagedGamePrefix())) {
        if (const std::optional<int> number = DamagedGameNumber(key)) numbered.emplace_back(*number, std::move(key));
    }
    std::ranges::sort(numbered, std::greater());
    std::vector<std::string> keys;
    for (auto& entry : numbered) keys.push_back(std::move(entry.second));
    return keys;
}

StoredText SaveLoadManager::ReadSetAsideGame(const std::string& key) const {
    return Store().ReadAside(key, SavedGameKey());
}

bool SaveLoadManager::BringBack(const std::string& key) {
    PreferenceStore& preferences = PreferenceStore::Current();
    if (!DamagedGameNumber(key) || !preferences.Has(key)) return false;
    const std::string replacedKey = NextSetAsideKey();
    const bool isBack = preferences.Transaction([&] {
        if (preferences.Has(SavedGameKey())) preferences.Rename(SavedGameKey(), replacedKey);
        preferences.Rename(key, SavedGameKey());
        preferences.SetInt(PlayDataVersionKey, CURRENT_VERSION);
    });
    if (isBack) _holdsDamagedGame = false;
    return isBack;
}

// Above every number in use, so that the order of the numbers is the order in which the games were set aside.
std::string SaveLoadManager::NextSetAsideKey() const {
    const std::vector<std::string> earlier = SetAsideGameKeys();
    return DamagedGameKey(earlier.empty() ? 1 : *DamagedGameNumber(earlier.front()) + 1);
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

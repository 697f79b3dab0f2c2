#include "core/data/play_record_loader.h"

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "core/hub/game_manager.h"
#include "core/windows/info_manager.h"
#include "engine/storage/preference_store.h"
#include "rules/run/play_record.h"
#include "rules/run/saved_game.h"
#include "rules/sheets/localize_data.h"

namespace cinder {
namespace {

using Report = GameManager::StatusCallback;

void StartNewGame(std::shared_ptr<PlayRecord> lastingProgress = nullptr) {
    GameManager::Instance().SetPlayRecord(lastingProgress ? lastingProgress : std::make_shared<PlayRecord>());
    GameManager::PlayRecord().InitPlayRecord();
    SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
    PreferenceStore::Current().SetInt(PlayDataVersionKey, CURRENT_VERSION);
}

void TellPlayer(std::string_view key) {
    InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize(key));
}

void ReplaceDamagedGame(const std::string& problem, std::shared_ptr<PlayRecord> lastingProgress) {
    Log::Warning("The saved game was set aside: {}", problem);
    SaveLoadManager::Instance().MoveSavedGameAside();
    TellPlayer(lastingProgress ? "RunDamaged_INFO" : "SaveDamaged_INFO");
    StartNewGame(std::move(lastingProgress));
}

void LoadCurrentVersion(const Report& report) {
    const StoredText entry = SaveLoadManager::Instance().Read(SavedGameKey());
    if (entry.State == EntryState::Absent) {
        StartNewGame();
        const std::string line = "<color=red>PlayRecord is null. This is probably because of development.</color>";
        report(line);
        return Log::Message("{}", line);
    }
    if (entry.State == EntryState::Damaged) return ReplaceDamagedGame("it cannot be decrypted", nullptr);

    try {
        GameManager::Instance().SetPlayRecord(ReadSavedGame(entry.Text));
    } catch (const DataError& error) {
        return ReplaceDamagedGame(error.what(), ReadLastingProgress(entry.Text));
    }
    report("PlayRecord is loaded.");
    Log::Message("<color=green>PlayRecord is loaded.</color>");
}

void DiscardOtherVersion(const Report& report) {
    for (const char* key : LEGACY_KEYS) PreferenceStore::Current().Delete(key);
    StartNewGame();
    report("PlayRecord is new data version because of data structure change.");
    Log::Message("<color=purple>PlayRecord is new data version because of data structure change.</color>");
}

}  // namespace

void LoadOrCreatePlayRecord(const Report& report) {
    const PreferenceStore& preferences = PreferenceStore::Current();
    const bool hasVersion = preferences.Has(PlayDataVersionKey);
    report("Start loading play record.");
    report(fmt::format("PlayDataVersionKey is {0}.", hasVersion ? "True" : "False"));
    if (!hasVersion) {
        if (preferences.WasDamaged()) TellPlayer("SaveDamaged_INFO");
        report("New play record is created.");
        StartNewGame();
        return Log::Message("<color=green>PlayRecord is new data.</color>");
    }

    report("PlayRecord version is checking...");
    const int version = preferences.GetInt(PlayDataVersionKey);
    report(fmt::format("PlayRecord version is {0}. Current version is {1}.", version, CURRENT_VERSION));
    if (version == CURRENT_VERSION) {
        LoadCurrentVersion(report);
    } else {
        DiscardOtherVersion(report);
    }
}

}  // namespace cinder

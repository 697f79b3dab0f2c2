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

void ReportLoaded(const Report& report) {
    report("PlayRecord is loaded.");
    Log::Message("<color=green>PlayRecord is loaded.</color>");
}

// A game is set aside whole when it cannot be read, and one set aside under other settings, such as another password,
// may read again under these. The newest that does and holds more than `current` takes its place, which is set aside
// in its turn: every start tries, since the settings may have changed since the last.
bool BringBackBetterGame(const PlayRecord* current) {
    const LastingProgress progress = current ? ProgressOf(*current) : LastingProgress{};
    SaveLoadManager& gate = SaveLoadManager::Instance();
    for (const std::string& key : gate.SetAsideGameKeys()) {
        const StoredText entry = gate.ReadSetAsideGame(key);
        if (entry.State != EntryState::Found) continue;
        std::shared_ptr<PlayRecord> copy;
        try {
            copy = ReadSavedGame(entry.Text);
        } catch (const DataError&) {
            continue;
        }
        if (ProgressOf(*copy) <= progress) continue;
        if (!gate.BringBack(key)) return false;
        Log::Warning("The saved game that was set aside as {} has been brought back", key);
        GameManager::Instance().SetPlayRecord(std::move(copy));
        TellPlayer("SaveRestored_INFO");
        return true;
    }
    return false;
}

void ReplaceDamagedGame(const std::string& problem, std::shared_ptr<PlayRecord> lastingProgress, const Report& report) {
    Log::Warning("The saved game was set aside: {}", problem);
    SaveLoadManager::Instance().MoveSavedGameAside();
    if (BringBackBetterGame(lastingProgress.get())) return ReportLoaded(report);
    TellPlayer(lastingProgress ? "RunDamaged_INFO" : "SaveDamaged_INFO");
    StartNewGame(std::move(lastingProgress));
}

void LoadCurrentVersion(const Report& report) {
    const StoredText entry = SaveLoadManager::Instance().Read(SavedGameKey());
    if (entry.State == EntryState::Absent) {
        if (BringBackBetterGame(nullptr)) return ReportLoaded(report);
        StartNewGame();
        const std::string line = "<color=red>PlayRecord is null. This is probably because of development.</color>";
        report(line);
        return Log::Message("{}", line);
    }
    if (entry.State == EntryState::Damaged) return ReplaceDamagedGame("it cannot be decrypted", nullptr, report);

    std::shared_ptr<PlayRecord> stored;
    try {
        stored = ReadSavedGame(entry.Text);
    } catch (const DataError& error) {
        return ReplaceDamagedGame(error.what(), ReadLastingProgress(entry.Text), report);
    }
    if (!BringBackBetterGame(stored.get())) GameManager::Instance().SetPlayRecord(std::move(stored));
    ReportLoaded(report);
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

#include "core/data/play_record_loader.h"

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "core/hub/game_manager.h"
#include "core/windows/info_manager.h"
#include "engine/platform/application.h"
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

std::shared_ptr<PlayRecord> ReadIfSound(const StoredText& entry) {
    if (entry.State != EntryState::Found) return nullptr;
    try {
        return ReadSavedGame(entry.Text);
    } catch (const DataError&) {
        return nullptr;
    }
}

// The newest game that was set aside because it could not be read, and was stood in for by `career`, if it now reads
// and passes its check. Only such games are read at all.
std::optional<std::pair<std::string, std::shared_ptr<PlayRecord>>> FindComebackFor(const std::string& career) {
    const SaveLoadManager& gate = SaveLoadManager::Instance();
    for (const std::string& key : gate.SetAsideGameKeys()) {
        const std::optional<SetAsideRecord> record = gate.SetAsideRecordOf(key);
        if (!record || !record->MayComeBackFor(career)) continue;
        if (std::shared_ptr<PlayRecord> game = ReadIfSound(gate.ReadSetAsideGame(key))) return std::pair(key, game);
    }
    return std::nullopt;
}

// Brings back the game that `career` stood in for, if it reads again, and in its turn the one that it stood in for.
// The game in play gives way, set aside as replaced by a restore.
bool BringBackComebacks(const std::string& career) {
    SaveLoadManager& gate = SaveLoadManager::Instance();
    bool isAnyBack = false;
    for (auto comeback = FindComebackFor(career); comeback; comeback = FindComebackFor(gate.CareerInPlay().id)) {
        if (!gate.BringBack(comeback->first)) break;
        Log::Warning("The saved game that was set aside as {} has been brought back", comeback->first);
        GameManager::Instance().SetPlayRecord(std::move(comeback->second));
        isAnyBack = true;
    }
    if (isAnyBack) TellPlayer("SaveRestored_INFO");
    return isAnyBack;
}

void ReplaceDamagedGame(const std::string& problem, SetAsideReason reason, std::shared_ptr<PlayRecord> lastingProgress,
                        const Report& report) {
    Log::Warning("The saved game was set aside: {}", problem);
    SaveLoadManager& gate = SaveLoadManager::Instance();
    if (BringBackComebacks(gate.CareerInPlay().id)) return ReportLoaded(report);
    // The career begun in its place is another, and gets no account until it registers its own.
    gate.SetAside(reason, NewCareer());
    TellPlayer(lastingProgress ? "RunDamaged_INFO" : "SaveDamaged_INFO");
    StartNewGame(std::move(lastingProgress));
    if (reason == SetAsideReason::OtherVersion) {
        report("PlayRecord is new data version because of data structure change.");
        Log::Message("<color=purple>PlayRecord is new data version because of data structure change.</color>");
    }
}

void LoadStoredGame(const StoredText& entry, std::optional<int> version, const Report& report) {
    // A game that cannot be read under a version entry of an earlier release is likely of that release's making.
    const SetAsideReason reason =
        version && *version < CURRENT_VERSION ? SetAsideReason::OtherVersion : SetAsideReason::Unreadable;
    if (entry.State == EntryState::Damaged)
        return ReplaceDamagedGame("it cannot be decrypted", reason, nullptr, report);

    std::shared_ptr<PlayRecord> stored;
    try {
        stored = ReadSavedGame(entry.Text);
    } catch (const DataError& error) {
        return ReplaceDamagedGame(error.what(), reason, ReadLastingProgress(entry.Text), report);
    }
    if (version != CURRENT_VERSION) {
        Log::Warning("The saved game reads, so its data version entry is mended to {}", CURRENT_VERSION);
        PreferenceStore::Current().SetInt(PlayDataVersionKey, CURRENT_VERSION);
    }
    SaveLoadManager& gate = SaveLoadManager::Instance();
    if (!BringBackComebacks(gate.CareerInPlay().id)) {
        GameManager::Instance().SetPlayRecord(std::move(stored));
    }
    ReportLoaded(report);
}

void StartWithoutStoredGame(bool hasVersion, const Report& report) {
    if (!hasVersion) {
        if (PreferenceStore::Current().WasDamaged()) TellPlayer("SaveDamaged_INFO");
        report("New play record is created.");
        StartNewGame();
        return Log::Message("<color=green>PlayRecord is new data.</color>");
    }
    if (BringBackComebacks(SaveLoadManager::Instance().CareerInPlay().id)) {
        return ReportLoaded(report);
    }
    StartNewGame();
    const std::string line = "<color=red>PlayRecord is null. This is probably because of development.</color>";
    report(line);
    Log::Message("{}", line);
}

// The game is left as it is, for the release that made it, and this one plays nothing in its folder.
void RefuseNewerGame(const Report& report) {
    SaveLoadManager::Instance().HoldSavedGame();
    GameManager::Instance().SetPlayRecord(std::make_shared<PlayRecord>());
    InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize("NewerSave_INFO"), {}, Application::Quit);
    const std::string line = "PlayRecord is of a newer data version and is left as it is.";
    report(line);
    Log::Warning("{}", line);
}

}  // namespace

bool IsSavedByNewerRelease() {
    const std::optional<int> version = PreferenceStore::Current().FindInt(PlayDataVersionKey);
    return version && *version > CURRENT_VERSION;
}

void LoadOrCreatePlayRecord(const Report& report) {
    const PreferenceStore& preferences = PreferenceStore::Current();
    const bool hasVersion = preferences.Has(PlayDataVersionKey);
    report("Start loading play record.");
    report(fmt::format("PlayDataVersionKey is {0}.", hasVersion ? "True" : "False"));
    const std::optional<int> version = preferences.FindInt(PlayDataVersionKey);
    if (hasVersion) {
        report("PlayRecord version is checking...");
        report(fmt::format("PlayRecord version is {0}. Current version is {1}.",
                           version ? std::to_string(*version) : "not a whole number", CURRENT_VERSION));
    }
    if (IsSavedByNewerRelease()) return RefuseNewerGame(report);

    const StoredText entry = SaveLoadManager::Instance().Read(SavedGameKey());
    SaveLoadManager::Instance().NameCareers(ReadIfSound(entry) != nullptr);
    if (entry.State == EntryState::Absent) return StartWithoutStoredGame(hasVersion, report);
    LoadStoredGame(entry, version, report);
}

}  // namespace cinder

#include "core/data/save_load_manager.h"

#include <algorithm>

#include "core/data/store_keys.h"
#include "core/windows/info_manager.h"
#include "engine/base/log.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rich_text.h"
#include "rules/run/play_record.h"
#include "rules/run/saved_game.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/settings.h"

namespace cinder {
namespace {

// What the player is told when the saved game could not be written, by what stood in the way.
std::string_view FailedSaveNotice(WriteFailure failure) {
    switch (failure) {
        case WriteFailure::NoRoom: return "SaveFailed_INFO";
        case WriteFailure::NotPermitted: return "SaveForbidden_INFO";
        default: return "SaveBroken_INFO";
    }
}

}  // namespace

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

// Careers

CareerRecord SaveLoadManager::CareerInPlay() const {
    const PreferenceStore& preferences = PreferenceStore::Current();
    std::optional<CareerRecord> career = StoredCareer(preferences);
    return career ? *career : CareerRecord{.account = preferences.GetString(ACCOUNT_ID_KEY)};
}

// An earlier release kept the account id alone, shared by whatever career was in play, and may still have changed it
// since this one last ran: the id that the account screen shows is the one to keep.
//
// Whether a game that an earlier release set aside may come back is a guess. One that cannot be read now was set aside
// for that, and the career in play was begun or brought back in its place. One that reads may have been replaced by
// a restore just as well, and stays aside, unless the game in play cannot be read: the earlier release would then
// have brought it back, and so it may come back now.
void SaveLoadManager::NameCareers(bool isGameInPlayReadable) {
    PreferenceStore& preferences = PreferenceStore::Current();
    const std::string account = preferences.GetString(ACCOUNT_ID_KEY);
    const std::optional<CareerRecord> stored = StoredCareer(preferences);
    CareerRecord career = stored ? *stored : NewCareer();
    if (!stored || career.account != account) {
        career.account = account;
        StoreCareer(preferences, career);
    }

    for (const std::string& key : SetAsideGameKeys()) {
        if (preferences.Has(SetAsideRecordKey(key))) continue;
        const StoredText entry = ReadSetAsideGame(key);
        bool isReadable = entry.State == EntryState::Found;
        try {
            if (isReadable) ReadSavedGame(entry.Text);
        } catch (const DataError&) {
            isReadable = false;
        }
        CareerRecord itsCareer = NewCareer();
        itsCareer.account = account;
        const bool mayComeBack = !isReadable || !isGameInPlayReadable;
        const SetAsideRecord record{.reason = mayComeBack ? SetAsideReason::Unreadable : SetAsideReason::Unknown,
                                    .career = std::move(itsCareer),
                                    .standIn = mayComeBack ? career.id : ""};
        StoreSetAsideRecord(preferences, key, record);
    }
    // An earlier release kept them in memory with the rest, and so read them all at each start.
    preferences.Transaction([&] {
        for (const std::string& key : SetAsideGameKeys()) preferences.KeepOnDisk(key);
    });
}

std::string SaveLoadManager::AccountID() const {
    return _pendingSetAside ? _pendingSetAside->next.account : CareerInPlay().account;
}

bool SaveLoadManager::SetAccountID(const std::string& id) {
    if (_pendingSetAside) {
        _pendingSetAside->next.account = id;
        return CompleteSetAside();
    }
    CareerRecord career = CareerInPlay();
    if (career.id.empty()) career.id = NewCareer().id;
    career.account = id;
    return StoreCareer(PreferenceStore::Current(), career);
}

// Setting aside and bringing back

void SaveLoadManager::SetAside(SetAsideReason reason, const CareerRecord& next) {
    PreferenceStore& preferences = PreferenceStore::Current();
    const std::string key = NextSetAsideKey();
    const SetAsideRecord record{.reason = reason, .career = CareerInPlay(), .standIn = next.id};
    const bool isAside = preferences.Transaction([&] {
        if (preferences.Has(SavedGameKey())) {
            Store().MoveAside(SavedGameKey(), key);
            preferences.KeepOnDisk(key);
            StoreSetAsideRecord(preferences, key, record);
        }
        StoreCareer(preferences, next);
    });
    if (isAside) {
        _pendingSetAside.reset();
    } else {
        _pendingSetAside = PendingSetAside{reason, next};
    }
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

std::optional<SetAsideRecord> SaveLoadManager::SetAsideRecordOf(const std::string& key) const {
    return StoredSetAsideRecord(PreferenceStore::Current(), key);
}

StoredText SaveLoadManager::ReadSetAsideGame(const std::string& key) const {
    return Store().ReadAside(key, SavedGameKey());
}

bool SaveLoadManager::BringBack(const std::string& key) {
    PreferenceStore& preferences = PreferenceStore::Current();
    const std::optional<SetAsideRecord> record = SetAsideRecordOf(key);
    if (!DamagedGameNumber(key) || !preferences.Has(key) || !record) return false;
    CareerRecord career = record->career;
    if (career.id.empty()) career.id = NewCareer().id;

    const bool isBack = preferences.Transaction([&] {
        if (preferences.Has(SavedGameKey())) {
            SetAside(SetAsideReason::Restore, career);
        } else {
            NoteAccountWithoutGame();
        }
        preferences.Rename(key, SavedGameKey());
        preferences.Delete(SetAsideRecordKey(key));
        StoreCareer(preferences, career);
        preferences.SetInt(PlayDataVersionKey, CURRENT_VERSION);
    });
    if (isBack) _pendingSetAside.reset();
    return isBack;
}

bool SaveLoadManager::AdoptDownloadedGame(const PlayRecord& downloaded) {
    if (!CompleteSetAside()) {
        ReportFailedSave();
        return false;
    }
    PreferenceStore& preferences = PreferenceStore::Current();
    const std::string text = ToJson(downloaded);
    const bool isAdopted = !_isSavedGameHeld && preferences.Transaction([&] {
        if (preferences.Has(SavedGameKey())) {
            SetAside(SetAsideReason::Download, NewCareer());
        } else {
            NoteAccountWithoutGame();
            StoreCareer(preferences, NewCareer());
        }
        Store().Write(SavedGameKey(), text);
        preferences.SetInt(PlayDataVersionKey, CURRENT_VERSION);
    });
    // Inside the transaction it could only seem to have worked.
    _pendingSetAside.reset();
    if (!isAdopted) ReportFailedSave();
    return isAdopted;
}

// A career with no saved game has nothing to set aside, but an account may be worth finding again.
void SaveLoadManager::NoteAccountWithoutGame() const {
    const std::string account = CareerInPlay().account;
    if (!account.empty()) Log::Warning("The account {} had no saved game, and gives way", EscapeRichText(account));
}

// Above every number in use, so that the order of the numbers is the order in which the games were set aside.
std::string SaveLoadManager::NextSetAsideKey() const {
    const std::vector<std::string> earlier = SetAsideGameKeys();
    return DamagedGameKey(earlier.empty() ? 1 : *DamagedGameNumber(earlier.front()) + 1);
}

// Writing

bool SaveLoadManager::Write(const std::string& key, std::string_view text) {
    if (key != SavedGameKey()) return Store().Write(key, text);
    if (_isSavedGameHeld) return false;
    if (WriteSavedGame(text)) return true;
    ReportFailedSave();
    return false;
}

bool SaveLoadManager::CompleteSetAside() {
    if (_pendingSetAside) SetAside(_pendingSetAside->reason, _pendingSetAside->next);
    return !_pendingSetAside;
}

bool SaveLoadManager::WriteSavedGame(std::string_view text) {
    if (!CompleteSetAside()) return false;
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
    const std::string_view notice = FailedSaveNotice(PreferenceStore::Current().LastFailure());
    if (_toldInScene) _toldInScene->ShowDialog(LocalizeData::GetLocalize(notice));
}

}  // namespace cinder

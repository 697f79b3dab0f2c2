#pragma once

#include "core/data/careers.h"
#include "engine/base/json.h"
#include "engine/scene/singleton.h"
#include "engine/storage/encrypted_store.h"

namespace cinder {

class InfoManager;
class PlayRecord;

// The game's one gate to the encrypted save store. A write that fails leaves the earlier entry as it was; when that
// was the saved game, a dialog tells the player why, once in a scene.
//
// No saved game is ever deleted. One that gives way to another is set aside under a key of its own, with a record of
// why and of whose career it is (see careers.h). Set aside, it is kept on the disk and read only when it may come
// back, so that however many there are, they cost a start nothing.
class SaveLoadManager final : public Component, public Singleton<SaveLoadManager> {
public:
    // Also the key of the account requests. Never log or show it.
    static const std::string& PASSWORD();

    template <class Record>
    bool SaveData(const Record& saveRecord, const std::string& key) {
        return Write(key, ToJson(saveRecord));
    }

    // Nothing when the entry is absent, or is damaged.
    template <class Record>
    std::optional<Record> LoadData(const std::string& key) const {
        const StoredText entry = Read(key);
        try {
            if (entry.State == EntryState::Found) return FromJson<Record>(entry.Text);
        } catch (const DataError&) {
        }
        return std::nullopt;
    }

    // Writes the saved game at once, whatever the switches say.
    bool SaveData(const PlayRecord& playRecord);
    // The same, unless the build settings are missing or turn it off.
    void AutoSave(const PlayRecord& playRecord);
    // Writes no saved game for the rest of the process: the stored one is not this release's to write over.
    void HoldSavedGame() { _isSavedGameHeld = true; }

    StoredText Read(const std::string& key) const { return Store().Read(key); }

    // The career in play, as the store names it. A store of an earlier release names none until NameCareers.
    CareerRecord CareerInPlay() const;
    // Gives the career in play, and each game that an earlier release set aside, the record that this one keeps, and
    // moves the games that it set aside out of memory to the disk. `isGameInPlayReadable` says whether the game in
    // play reads and passes its check.
    void NameCareers(bool isGameInPlayReadable);
    // The account id of the career in play, which the account screen sends. While a set-aside has still to be
    // written, the stored one is the career's that gives way.
    std::string AccountID() const;
    // Stores the account id of the career in play, and its copy for the account screen.
    bool SetAccountID(const std::string& id);

    // Sets the saved game in play aside and puts the career `next` in play in its place. Until that has worked, no
    // saved game is written over the one in play.
    void SetAside(SetAsideReason reason, const CareerRecord& next);
    // The keys of the saved games that were set aside, newest first.
    std::vector<std::string> SetAsideGameKeys() const;
    std::optional<SetAsideRecord> SetAsideRecordOf(const std::string& key) const;
    // As the game read before it was set aside.
    StoredText ReadSetAsideGame(const std::string& key) const;
    // Puts a game that was set aside back in play with its career and account, and sets the game in play, if there is
    // one, aside as replaced by a restore. All of it happens or none.
    bool BringBack(const std::string& key);
    // Puts a saved game from the account in play as a career of its own, and sets the one in play aside as replaced
    // by it. All of it happens or none. The caller then stores the account that the game came from.
    bool AdoptDownloadedGame(const PlayRecord& downloaded);

private:
    void OnCreate() override { KeepFirstInstance(); }

    static EncryptedStore Store();
    std::string NextSetAsideKey() const;
    bool Write(const std::string& key, std::string_view text);
    bool WriteSavedGame(std::string_view text);
    bool CompleteSetAside();
    void NoteAccountWithoutGame() const;
    void ReportFailedSave();

    struct PendingSetAside {
        SetAsideReason reason;
        CareerRecord next;
    };
    // A set-aside that could not be written, which must be before any saved game is.
    std::optional<PendingSetAside> _pendingSetAside;
    bool _isSavedGameHeld = false;
    Handle<InfoManager> _toldInScene;
};

}  // namespace cinder

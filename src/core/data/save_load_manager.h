#pragma once

#include "engine/base/json.h"
#include "engine/scene/singleton.h"
#include "engine/storage/encrypted_store.h"

namespace cinder {

class InfoManager;
class PlayRecord;

// The game's one gate to the encrypted save store. A write that fails leaves the earlier entry as it was; when that
// was the saved game, a dialog tells the player, once in a scene.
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

    StoredText Read(const std::string& key) const { return Store().Read(key); }
    // Keeps the stored game under a key of its own. Until that has worked, no saved game is written over it.
    void MoveSavedGameAside();

    // The keys of the saved games that were set aside, newest first. None is ever deleted.
    std::vector<std::string> SetAsideGameKeys() const;
    // As the game read before it was set aside.
    StoredText ReadSetAsideGame(const std::string& key) const;
    // Puts a game that was set aside back in its place, and sets the stored game, if there is one, aside in its turn.
    // Both happen or neither.
    bool BringBack(const std::string& key);

private:
    void OnCreate() override { KeepFirstInstance(); }

    static EncryptedStore Store();
    std::string NextSetAsideKey() const;
    bool Write(const std::string& key, std::string_view text);
    bool WriteSavedGame(std::string_view text);
    void ReportFailedSave();

    bool _holdsDamagedGame = false;
    Handle<InfoManager> _toldInScene;
};

}  // namespace cinder

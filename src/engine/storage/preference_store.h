#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/database.h"

namespace cinder {

// Another store, of this process or another, has the data folder's file open.
struct StoreInUse : std::runtime_error {
    StoreInUse(const std::string& what, int holder) : runtime_error(what), Holder(holder) {}
    // The process that has it, where the system says; 0 where it does not.
    int Holder;
};

// The data folder's file could be written, but not claimed: another store might then write it as well.
struct StoreUnclaimable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Values under text keys that outlast the process, kept in one SQLite file in the data folder.
//
// A write that returns true is on the disk, whole, and what it replaced is wiped from the file. One that returns false
// has been logged and has changed nothing. Reading never touches the disk.
//
// One store at a time has a folder's file: two that both wrote would each silently undo the other's saves. The claim
// is a lock on the file itself, which the system drops when the process ends, however it ends.
class PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "preferences.db";
    // Where earlier releases kept their claim. It is claimed as well, to keep their copies out, and never removed:
    // removing it would let two of them lock two different files.
    static constexpr const char* LOCK_FILE_NAME = "preferences.lock";

    // Makes the folder if need be. Where the file cannot be opened, the store is empty and every write fails. Throws,
    // having opened nothing, StoreInUse while another store has the file, and StoreUnclaimable when the file could be
    // written but not locked.
    explicit PreferenceStore(const std::string& dataDir);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The newest store alive. There must be one.
    static PreferenceStore& Current();

    // Whether the file was found damaged. It has then been kept under another name, and the store began empty.
    bool WasDamaged() const { return _wasDamaged; }
    // What kept the last write that failed from the disk.
    WriteFailure LastFailure() const { return _lastFailure; }

    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    // A value of another type reads as absent.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::optional<std::string> GetBytes(const std::string& key) const;
    // Nothing when the key is absent or holds a value of another type.
    std::optional<int> FindInt(const std::string& key) const;
    // In the order of the keys.
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

    bool SetString(const std::string& key, std::string value) { return Change(key, std::move(value)); }
    bool SetInt(const std::string& key, int value) { return Change(key, value); }
    bool SetFloat(const std::string& key, float value) { return Change(key, value); }
    bool SetBytes(const std::string& key, std::string value) { return Change(key, Bytes{std::move(value)}); }
    bool Delete(const std::string& key) { return Change(key, std::nullopt); }
    // Replaces whatever `newKey` held. Fails when `key` is absent.
    bool Rename(const std::string& key, const std::string& newKey);

    // The writes that `writes` makes reach the disk together or not at all. Inside, each reads back at once and
    // reports success; the outcome is that of the outermost transaction.
    bool Transaction(const std::function<void()>& writes);

private:
    struct Bytes {
        std::string data;
    };
    using Value = std::variant<int, float, std::string, Bytes>;
    // No value stands for a deletion.
    using Changes = std::map<std::string, std::optional<Value>>;

    void Open(const std::string& path);
    const Value* Find(const std::string& key) const;
    bool Change(const std::string& key, std::optional<Value> value);
    bool Commit(Changes changes);
    void WriteToDisk(const Changes& changes);

    // Descriptors that hold the locks, or -1 where there is none: the file cannot be written, or the folder cannot
    // hold the earlier releases' lock file.
    int _lock = -1;
    int _earlierReleasesLock = -1;
    std::unique_ptr<Database> _database;
    std::map<std::string, Value> _values;
    Changes* _pending = nullptr;
    bool _wasDamaged = false;
    // Why the file could not be opened, which is why any write then fails.
    WriteFailure _openFailure = WriteFailure::None;
    WriteFailure _lastFailure = WriteFailure::None;
};

}  // namespace cinder

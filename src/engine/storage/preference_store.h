#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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

// Values under text keys that outlast the process, kept in an SQLite file in the data folder, and those that are kept
// out of memory (see KeepOnDisk) in a second one beside it.
//
// A write that returns true is on the disk, whole, and what it replaced is wiped from the files. One that returns false
// has been logged and has changed nothing. Reading touches the disk only for a value kept there (see KeepOnDisk).
//
// One store at a time has a folder's file: two that both wrote would each silently undo the other's saves. The claim
// is a lock on the file itself, which the system drops when the process ends, however it ends.
class PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "preferences.db";
    // Where earlier releases kept their claim. It is claimed as well, to keep their copies out, and never removed:
    // removing it would let two of them lock two different files.
    static constexpr const char* LOCK_FILE_NAME = "preferences.lock";
    // Where the values kept on the disk are. The store's own file lists their keys.
    static constexpr const char* KEPT_FILE_NAME = "preferences.kept.db";

    // Makes the folder if need be. Where the file cannot be opened, the store is empty and every write fails. Throws,
    // having opened nothing, StoreInUse while another store has the file, and StoreUnclaimable when the file could be
    // written but not locked.
    explicit PreferenceStore(const std::string& dataDir);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The newest store alive. There must be one.
    static PreferenceStore& Current();

    // Whether the file was found damaged. It has then been kept under another name with the file of kept values, and
    // the store began empty.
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

    bool SetString(const std::string& key, std::string value) { return Write(key, {std::move(value)}); }
    bool SetInt(const std::string& key, int value) { return Write(key, {value}); }
    bool SetFloat(const std::string& key, float value) { return Write(key, {value}); }
    bool SetBytes(const std::string& key, std::string value) { return Write(key, {Bytes{std::move(value)}}); }
    bool Delete(const std::string& key) { return Write(key, {std::nullopt}); }
    // Replaces whatever `newKey` held. Fails when `key` is absent, or kept on the disk and cannot be read there.
    bool Rename(const std::string& key, const std::string& newKey);

    // Keeps the value under `key` in a file of its own, out of memory, until it is next written or deleted. Opening
    // the store reads none of these values, so that however many are kept, such as games set aside, they cost a start
    // nothing. Fails when `key` is absent. Its key is listed, and its value read, as any other.
    bool KeepOnDisk(const std::string& key);
    bool IsKeptOnDisk(const std::string& key) const;

    // The writes that `writes` makes reach the disk together or not at all. Inside, each reads back at once and
    // reports success, except a rename that fails, which fails the transaction; the outcome is that of the outermost
    // transaction.
    bool Transaction(const std::function<void()>& writes);

private:
    struct Bytes {
        std::string data;
    };
    // Stands in memory for a value that is kept on the disk.
    struct OnDisk {};
    using Value = std::variant<int, float, std::string, Bytes, OnDisk>;
    struct Change {
        // No value stands for a deletion.
        std::optional<Value> value;
        bool isKeptOnDisk = false;
    };
    struct Changes {
        std::map<std::string, Change> byKey;
        // A write among them failed.
        bool hasFailed = false;
    };

    void Open(const std::string& path);
    // Nothing for NULL, which stands for no value.
    static std::optional<Value> ValueOf(const Rows& rows, int column);
    const Value* Find(const std::string& key) const;
    // The value itself, read from the disk where it is kept there; nothing where that fails.
    std::optional<Value> Load(const std::string& key) const;
    template <class T>
    std::optional<T> LoadAs(const std::string& key) const;
    std::optional<Value> ReadKeptValue(const std::string& key) const;
    bool Write(const std::string& key, Change change);
    bool Commit(Changes changes);
    void WriteToDisk(const Changes& changes);
    // `sql` inserts a key and a value.
    static void Put(Database& database, const char* sql, const std::string& key, const Value& value);
    bool TouchesKeptFile(const Changes& changes) const;
    void WriteKeptValues(const Changes& changes);
    bool HoldsValuesOfAnotherFile() const;
    bool IsKeptFileDamaged() const;
    void PutKeptFileAside(const std::string& why);

    // Descriptors that hold the locks, or -1 where there is none: the file cannot be written, or the folder cannot
    // hold the earlier releases' lock file.
    int _lock = -1;
    int _earlierReleasesLock = -1;
    std::unique_ptr<Database> _database;
    std::string _keptPath;
    std::map<std::string, Value> _values;
    // The keys that the file lists as kept on the disk, whose values the file of kept values holds.
    std::set<std::string> _keptKeys;
    Changes* _pending = nullptr;
    bool _wasDamaged = false;
    // The file of kept values has been found to hold only values that the store's file lists, as it is checked before
    // this process first writes it.
    bool _isKeptFileOurs = false;
    // Why the file could not be opened, which is why any write then fails.
    WriteFailure _openFailure = WriteFailure::None;
    WriteFailure _lastFailure = WriteFailure::None;
};

}  // namespace cinder

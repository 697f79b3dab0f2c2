#include "engine/storage/preference_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "engine/base/instances.h"
#include "engine/base/log.h"
#include "engine/base/scoped_value.h"
#include "engine/base/strings.h"
#include "engine/storage/database.h"

namespace cinder {
namespace {

namespace fs = std::filesystem;

// The schema under which the file of kept values is attached while it is used.
constexpr std::string_view KEPT = "kept_file";

void CheckIntegrity(Database& database, std::string_view schema = "main") {
    Rows findings = database.Query(fmt::format("PRAGMA {}.integrity_check(1)", schema).c_str());
    if (findings.Next() && findings.Text(0) != "ok") throw DatabaseError(findings.Text(0), true);
}

bool HasTable(Database& database, std::string_view schema, const char* table) {
    return database
        .Query(fmt::format("SELECT 1 FROM {}.sqlite_master WHERE type = 'table' AND name = ?", schema).c_str(),
               std::string_view(table))
        .Next();
}

bool HoldsUnlistedValues(Database& database) {
    if (!HasTable(database, "main", "kept")) return database.Query("SELECT 1 FROM kept_file.kept_values").Next();
    return database.Query("SELECT 1 FROM kept_file.kept_values WHERE key NOT IN (SELECT key FROM main.kept)").Next();
}

// The file of kept values, open while this lives.
class KeptFile {
public:
    KeptFile(Database& database, const std::string& path) : _database(database) { _database.Attach(path, KEPT); }
    ~KeptFile() { _database.Detach(KEPT); }
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

private:
    Database& _database;
};

// Never replaces a file that was put aside earlier.
bool PutAside(const std::string& path) {
    std::error_code error;
    std::string target = path + ".damaged";
    for (int number = 2; fs::exists(target, error); ++number) target = fmt::format("{}.damaged{}", path, number);
    fs::rename(path, target, error);
    return !error;
}

// The process that holds a lock on the file open as `file`, as the system lists the locks; 0 where it does not.
int LockHolder(int file) {
    struct stat info {};
    if (fstat(file, &info) != 0) return 0;
    const std::string where = fmt::format("{:02x}:{:02x}:{}", major(info.st_dev), minor(info.st_dev), info.st_ino);
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advice, access, holder, lockedFile;
        fields >> number >> kind >> advice >> access >> holder >> lockedFile;
        if (kind == "FLOCK" && lockedFile == where) return ParseInt(holder).value_or(0);
    }
    return 0;
}

[[noreturn]] void ThrowInUse(int file, const std::string& path) {
    const int holder = LockHolder(file);
    close(file);
    throw StoreInUse(fmt::format("{} is in use by another copy of the game", path), holder);
}

// Gives the descriptor that holds the lock on the data file, or -1 where the file cannot be opened for writing or
// reading: then no store can write it either, and the player may still play, told at each save that it failed.
//
// The lock is flock's, which belongs to this descriptor alone. SQLite's own locks on the same file are of another
// kind, dropped whenever any descriptor of the file in the process closes, so they could not serve.
int LockDataFile(const std::string& path) {
    // Programs that the game starts, such as a browser, must not inherit it: they may outlive the game.
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const bool isWritable = file >= 0;
    if (!isWritable) file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        Log::Warning("{} cannot be opened: {}", path, std::strerror(errno));
        return -1;
    }
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return file;
    const int error = errno;
    if (error == EWOULDBLOCK) ThrowInUse(file, path);
    close(file);
    if (isWritable) throw StoreUnclaimable(fmt::format("{} cannot be locked: {}", path, std::strerror(error)));
    Log::Warning("{} cannot be locked: {}", path, std::strerror(error));
    return -1;
}

// The earlier releases' claim, where the folder can hold it. Only their copies look at it.
int LockAsEarlierReleases(const std::string& dataDir) {
    const std::string path = fs::path(dataDir) / PreferenceStore::LOCK_FILE_NAME;
    const int lock = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return -1;
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) ThrowInUse(lock, path);
    close(lock);
    return -1;
}

void Unlock(int& lock) {
    if (lock >= 0) close(std::exchange(lock, -1));
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& dataDir) {
    std::error_code reportedOnOpening;
    fs::create_directories(dataDir, reportedOnOpening);
    const std::string path = fs::path(dataDir) / FILE_NAME;
    _keptPath = fs::path(dataDir) / KEPT_FILE_NAME;
    _lock = LockDataFile(path);
    try {
        _earlierReleasesLock = LockAsEarlierReleases(dataDir);
        try {
            Open(path);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage || !PutAside(path)) throw;
            Log::Error("{} is damaged and has been put aside: {}", path, error.what());
            _wasDamaged = true;
            // Its kept values go with it: the new file lists none of them, and so could write over them.
            std::error_code absent;
            if (fs::exists(_keptPath, absent)) PutAside(_keptPath);
            // The lock went with the damaged file, and the new one must be claimed before it is used.
            Unlock(_lock);
            _lock = LockDataFile(path);
            Open(path);
        }
    } catch (const DatabaseError& error) {
        Log::Error("Cannot open {}: {}", path, error.what());
        _openFailure = error.Failure;
    } catch (...) {
        Unlock(_lock);
        Unlock(_earlierReleasesLock);
        throw;
    }
    Instances<PreferenceStore>::Add(this);
}

PreferenceStore::~PreferenceStore() {
    Instances<PreferenceStore>::Remove(this);
    // Closing may still write, so the next store waits until it is done.
    _database.reset();
    Unlock(_lock);
    Unlock(_earlierReleasesLock);
}

PreferenceStore& PreferenceStore::Current() {
    return Instances<PreferenceStore>::Newest();
}

// The file is kept open only if all of it was read, so a value that could not be read is never written over. The
// values kept on the disk are not read: the file names them in a table of their own, and holds empty bytes in their
// place, which earlier releases take for an entry that cannot be read and so leave alone.
void PreferenceStore::Open(const std::string& path) {
    auto database = std::make_unique<Database>(path);
    CheckIntegrity(*database);
    database->Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");

    std::set<std::string> keptKeys;
    if (HasTable(*database, "main", "kept")) {
        for (Rows rows = database->Query("SELECT key FROM kept"); rows.Next();) keptKeys.insert(rows.Text(0));
    }
    std::map<std::string, Value> values;
    for (Rows rows = database->Query("SELECT key, value FROM preferences"); rows.Next();) {
        const bool isInKeptFile =
            keptKeys.contains(rows.Text(0)) && rows.TypeOf(1) == Rows::Type::Blob && rows.Text(1).empty();
        if (isInKeptFile) {
            values[rows.Text(0)] = OnDisk{};
            continue;
        }
        if (std::optional<Value> value = ValueOf(rows, 1)) values[rows.Text(0)] = std::move(*value);
    }
    _values = std::move(values);
    _keptKeys = std::move(keptKeys);
    _database = std::move(database);
}

std::optional<PreferenceStore::Value> PreferenceStore::ValueOf(const Rows& rows, int column) {
    switch (rows.TypeOf(column)) {
        case Rows::Type::Integer: return static_cast<int>(rows.Integer(column));
        case Rows::Type::Real: return static_cast<float>(rows.Real(column));
        case Rows::Type::Text: return rows.Text(column);
        case Rows::Type::Blob: return Bytes{rows.Text(column)};
        case Rows::Type::Null: break;
    }
    return std::nullopt;
}

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
    if (_pending && _pending->byKey.contains(key)) {
        const std::optional<Value>& value = _pending->byKey.at(key).value;
        return value ? &*value : nullptr;
    }
    const auto found = _values.find(key);
    return found != _values.end() ? &found->second : nullptr;
}

std::optional<PreferenceStore::Value> PreferenceStore::Load(const std::string& key) const {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    return std::holds_alternative<OnDisk>(*value) ? ReadKeptValue(key) : *value;
}

template <class T>
std::optional<T> PreferenceStore::LoadAs(const std::string& key) const {
    std::optional<Value> value = Load(key);
    T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? std::optional<T>(std::move(*typed)) : std::nullopt;
}

std::optional<PreferenceStore::Value> PreferenceStore::ReadKeptValue(const std::string& key) const {
    std::error_code absent;
    if (!_database || !fs::exists(_keptPath, absent)) return std::nullopt;
    try {
        const KeptFile kept(*_database, _keptPath);
        Rows rows = _database->Query("SELECT value FROM kept_file.kept_values WHERE key = ?", key);
        if (rows.Next()) {
            if (std::optional<Value> value = ValueOf(rows, 0)) return value;
        }
        Log::Error("\"{}\" is missing from {}", key, _keptPath);
    } catch (const DatabaseError& error) {
        Log::Error("Cannot read \"{}\" from {}: {}", key, _keptPath, error.what());
    }
    return std::nullopt;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return LoadAs<std::string>(key).value_or(fallback);
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return LoadAs<int>(key).value_or(fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    return LoadAs<float>(key).value_or(fallback);
}

std::optional<std::string> PreferenceStore::GetBytes(const std::string& key) const {
    std::optional<Bytes> bytes = LoadAs<Bytes>(key);
    return bytes ? std::optional(std::move(bytes->data)) : std::nullopt;
}

std::optional<int> PreferenceStore::FindInt(const std::string& key) const {
    return LoadAs<int>(key);
}

std::vector<std::string> PreferenceStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    const auto isWanted = [&](const std::string& key) { return key.starts_with(prefix) && Has(key); };
    for (const auto& entry : _values) {
        if (isWanted(entry.first)) keys.push_back(entry.first);
    }
    if (_pending) {
        for (const auto& entry : _pending->byKey) {
            if (!_values.contains(entry.first) && isWanted(entry.first)) keys.push_back(entry.first);
        }
        std::ranges::sort(keys);
    }
    return keys;
}

bool PreferenceStore::Rename(const std::string& key, const std::string& newKey) {
    std::optional<Value> value = Load(key);
    const bool isReadable = value.has_value();
    const bool isDone = Transaction([&] {
        if (!isReadable) {
            _pending->hasFailed = true;
            return;
        }
        Delete(key);
        Write(newKey, {std::move(*value)});
    });
    return isReadable && isDone;
}

bool PreferenceStore::KeepOnDisk(const std::string& key) {
    if (IsKeptOnDisk(key)) return true;
    std::optional<Value> value = Load(key);
    return value && Write(key, {std::move(*value), true});
}

bool PreferenceStore::IsKeptOnDisk(const std::string& key) const {
    if (_pending && _pending->byKey.contains(key)) {
        const Change& change = _pending->byKey.at(key);
        return change.value && change.isKeptOnDisk;
    }
    const auto found = _values.find(key);
    return found != _values.end() && std::holds_alternative<OnDisk>(found->second);
}

bool PreferenceStore::Write(const std::string& key, Change change) {
    return Transaction([&] { _pending->byKey.insert_or_assign(key, std::move(change)); });
}

bool PreferenceStore::Transaction(const std::function<void()>& writes) {
    if (_pending) {
        writes();
        return true;
    }
    Changes changes;
    {
        const ScopedValue collecting(_pending, &changes);
        writes();
    }
    if (changes.hasFailed) return false;
    return changes.byKey.empty() || Commit(std::move(changes));
}

bool PreferenceStore::Commit(Changes changes) {
    try {
        WriteToDisk(changes);
    } catch (const DatabaseError& error) {
        Log::Error("Cannot store \"{}\": {}", changes.byKey.begin()->first, error.what());
        _lastFailure = error.Failure;
        return false;
    }
    for (auto& [key, change] : changes.byKey) {
        if (change.value && change.isKeptOnDisk) {
            _values.insert_or_assign(key, OnDisk{});
            _keptKeys.insert(key);
            continue;
        }
        if (change.value) {
            _values.insert_or_assign(key, std::move(*change.value));
        } else {
            _values.erase(key);
        }
        _keptKeys.erase(key);
    }
    return true;
}

void PreferenceStore::WriteToDisk(const Changes& changes) {
    if (!_database) throw DatabaseError("the preference file is not open", false, _openFailure);

    const auto writeAll = [&] {
        for (const auto& [key, change] : changes.byKey) {
            if (!change.value) {
                _database->Execute("DELETE FROM preferences WHERE key = ?", key);
            } else if (change.isKeptOnDisk) {
                _database->Execute("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, Blob{});
            } else {
                Put(*_database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, *change.value);
            }
        }
    };
    if (!TouchesKeptFile(changes)) return _database->Transaction(writeAll);

    const auto write = [&] {
        const KeptFile kept(*_database, _keptPath);
        _database->Transaction([&] {
            _database->Execute("CREATE TABLE IF NOT EXISTS main.kept (key TEXT PRIMARY KEY)");
            _database->Execute("CREATE TABLE IF NOT EXISTS kept_file.kept_values (key TEXT PRIMARY KEY, value)");
            writeAll();
            WriteKeptValues(changes);
        });
    };
    if (!_isKeptFileOurs && HoldsValuesOfAnotherFile()) PutKeptFileAside("it holds values of another preference file");
    _isKeptFileOurs = true;
    try {
        write();
    } catch (const DatabaseError& error) {
        // The file is not checked before it is written, which would read every value in it: a fault is found where a
        // write meets it, and the write is then made again in a new file.
        if (!error.IsDamage || !IsKeptFileDamaged()) throw;
        PutKeptFileAside(error.what());
        write();
    }
}

// Values that the store's file does not list came with another file of the store's, which was put aside: a write of
// this one could replace them.
bool PreferenceStore::HoldsValuesOfAnotherFile() const {
    try {
        const KeptFile kept(*_database, _keptPath);
        return HasTable(*_database, KEPT, "kept_values") && HoldsUnlistedValues(*_database);
    } catch (const DatabaseError&) {
        // Writing will tell what is wrong.
        return false;
    }
}

bool PreferenceStore::IsKeptFileDamaged() const {
    try {
        const KeptFile kept(*_database, _keptPath);
        CheckIntegrity(*_database, KEPT);
        return false;
    } catch (const DatabaseError& error) {
        return error.IsDamage;
    }
}

// Its values read as missing from then on, and stay in the file put aside.
void PreferenceStore::PutKeptFileAside(const std::string& why) {
    Log::Error("{} has been put aside: {}", _keptPath, why);
    if (!PutAside(_keptPath)) throw DatabaseError(fmt::format("{} cannot be put aside", _keptPath), false);
}

void PreferenceStore::Put(Database& database, const char* sql, const std::string& key, const Value& value) {
    std::visit(
        [&]<class T>(const T& typed) {
            if constexpr (std::is_same_v<T, Bytes>) {
                database.Execute(sql, key, Blob{typed.data});
            } else if constexpr (!std::is_same_v<T, OnDisk>) {
                database.Execute(sql, key, typed);
            }
        },
        value);
}

bool PreferenceStore::TouchesKeptFile(const Changes& changes) const {
    return std::ranges::any_of(
        changes.byKey, [&](const auto& entry) { return entry.second.isKeptOnDisk || _keptKeys.contains(entry.first); });
}

// A value that leaves the file of kept values is wiped from it, as from the store's own.
void PreferenceStore::WriteKeptValues(const Changes& changes) {
    for (const auto& [key, change] : changes.byKey) {
        if (change.value && change.isKeptOnDisk) {
            _database->Execute("INSERT OR IGNORE INTO main.kept VALUES (?)", key);
            Put(*_database, "INSERT OR REPLACE INTO kept_file.kept_values VALUES (?, ?)", key, *change.value);
        } else if (_keptKeys.contains(key)) {
            _database->Execute("DELETE FROM main.kept WHERE key = ?", key);
            _database->Execute("DELETE FROM kept_file.kept_values WHERE key = ?", key);
        }
    }
}

}  // namespace cinder

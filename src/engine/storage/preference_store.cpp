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

void CheckIntegrity(Database& database) {
    Rows findings = database.Query("PRAGMA integrity_check(1)");
    if (findings.Next() && findings.Text(0) != "ok") throw DatabaseError(findings.Text(0), true);
}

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
    _lock = LockDataFile(path);
    try {
        _earlierReleasesLock = LockAsEarlierReleases(dataDir);
        try {
            Open(path);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage || !PutAside(path)) throw;
            Log::Error("{} is damaged and has been put aside: {}", path, error.what());
            _wasDamaged = true;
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

// The file is kept open only if all of it was read, so a value that could not be read is never written over.
void PreferenceStore::Open(const std::string& path) {
    auto database = std::make_unique<Database>(path);
    CheckIntegrity(*database);
    database->Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");

    std::map<std::string, Value> values;
    for (Rows rows = database->Query("SELECT key, value FROM preferences"); rows.Next();) {
        switch (rows.TypeOf(1)) {
            case Rows::Type::Integer: values[rows.Text(0)] = static_cast<int>(rows.Integer(1)); break;
            case Rows::Type::Real: values[rows.Text(0)] = static_cast<float>(rows.Real(1)); break;
            case Rows::Type::Text: values[rows.Text(0)] = rows.Text(1); break;
            case Rows::Type::Blob: values[rows.Text(0)] = Bytes{rows.Text(1)}; break;
            case Rows::Type::Null: break;
        }
    }
    _values = std::move(values);
    _database = std::move(database);
}

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
    if (_pending && _pending->contains(key)) {
        const std::optional<Value>& value = _pending->at(key);
        return value ? &*value : nullptr;
    }
    const auto found = _values.find(key);
    return found != _values.end() ? &found->second : nullptr;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    const auto* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::optional<std::string> PreferenceStore::GetBytes(const std::string& key) const {
    const auto* value = std::get_if<Bytes>(Find(key));
    return value ? std::optional(value->data) : std::nullopt;
}

std::optional<int> PreferenceStore::FindInt(const std::string& key) const {
    const auto* value = std::get_if<int>(Find(key));
    return value ? std::optional(*value) : std::nullopt;
}

std::vector<std::string> PreferenceStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    const auto isWanted = [&](const std::string& key) { return key.starts_with(prefix) && Has(key); };
    for (const auto& entry : _values) {
        if (isWanted(entry.first)) keys.push_back(entry.first);
    }
    if (_pending) {
        for (const auto& entry : *_pending) {
            if (!_values.contains(entry.first) && isWanted(entry.first)) keys.push_back(entry.first);
        }
        std::ranges::sort(keys);
    }
    return keys;
}

bool PreferenceStore::Rename(const std::string& key, const std::string& newKey) {
    if (!Has(key)) return false;
    const Value value = *Find(key);
    return Transaction([&] {
        Delete(key);
        Change(newKey, value);
    });
}

bool PreferenceStore::Change(const std::string& key, std::optional<Value> value) {
    return Transaction([&] { _pending->insert_or_assign(key, std::move(value)); });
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
    return changes.empty() || Commit(std::move(changes));
}

bool PreferenceStore::Commit(Changes changes) {
    try {
        WriteToDisk(changes);
    } catch (const DatabaseError& error) {
        Log::Error("Cannot store \"{}\": {}", changes.begin()->first, error.what());
        _lastFailure = error.Failure;
        return false;
    }
    for (auto& [key, value] : changes) {
        if (value) {
            _values.insert_or_assign(key, std::move(*value));
        } else {
            _values.erase(key);
        }
    }
    return true;
}

void PreferenceStore::WriteToDisk(const Changes& changes) {
    if (!_database) throw DatabaseError("the preference file is not open", false, _openFailure);

    const auto put = [&]<class T>(const std::string& key, const T& value) {
        constexpr const char* SQL = "INSERT OR REPLACE INTO preferences VALUES (?, ?)";
        if constexpr (std::is_same_v<T, Bytes>) {
            _database->Execute(SQL, key, Blob{value.data});
        } else {
            _database->Execute(SQL, key, value);
        }
    };
    _database->Transaction([&] {
        for (const auto& change : changes) {
            if (change.second) {
                std::visit([&](const auto& value) { put(change.first, value); }, *change.second);
            } else {
                _database->Execute("DELETE FROM preferences WHERE key = ?", change.first);
            }
        }
    });
}

}  // namespace cinder

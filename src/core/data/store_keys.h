#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys of the save store. Cached sheets lie beside them, each under its own name.
namespace cinder {

inline constexpr char PlayDataVersionKey[] = "playDataVersion";
inline constexpr int CURRENT_VERSION = 1;
// Entries of an older data layout.
inline constexpr const char* LEGACY_KEYS[] = {"saveData", "saveDataVersion"};

// The version sheet's name, and the key of the versions that are cached.
inline constexpr char VERSION_SHEETNAME[] = "DBVer";
// Where the cached sheets came from.
inline constexpr char SHEET_SOURCE_KEY[] = "sheetSource";

inline constexpr char ACCOUNT_ID_KEY[] = "UniqueID";

// The product name.
std::string SavedGameKey();
// Where the nth saved game that could not be read is kept. Each takes a number above those kept before it.
std::string DamagedGameKey(int n);
// What begins every such key.
std::string DamagedGamePrefix();
// The n of such a key; nothing for any other key.
std::optional<int> DamagedGameNumber(std::string_view key);

// Whether caching a sheet of this name would overwrite something that is no sheet.
bool IsStoreOwnKey(std::string_view name);

}  // namespace cinder

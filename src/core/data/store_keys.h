#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys of the save store. Cached sheets lie beside them, each under its own name.
namespace cinder {

inline constexpr char PlayDataVersionKey[] = "playDataVersion";
inline constexpr int CURRENT_VERSION = 1;
// Entries of an older data layout. They are kept, as the player's: this release never reads or writes them.
inline constexpr const char* LEGACY_KEYS[] = {"saveData", "saveDataVersion"};

// The version sheet's name, and the key of the versions that are cached.
inline constexpr char VERSION_SHEETNAME[] = "DBVer";
// Where the cached sheets came from.
inline constexpr char SHEET_SOURCE_KEY[] = "sheetSource";

inline constexpr char ACCOUNT_ID_KEY[] = "UniqueID";

// The product name.
std::string SavedGameKey();
// Which career the saved game in play holds (careers.h).
std::string CareerKey();
// Where the nth saved game that was set aside is kept. Each takes a number above those kept before it. The first
// were set aside because they could not be read, hence the name.
std::string DamagedGameKey(int n);
// What begins every such key.
std::string DamagedGamePrefix();
// The n of such a key; nothing for any other key.
std::optional<int> DamagedGameNumber(std::string_view key);
// Where the record of why the game under that key was set aside is kept.
std::string SetAsideRecordKey(std::string_view gameKey);

// Whether caching a sheet of this name would overwrite something that is no sheet.
bool IsStoreOwnKey(std::string_view name);

}  // namespace cinder

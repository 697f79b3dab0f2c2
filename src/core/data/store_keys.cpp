/*
 * Builds the store's key names from the product name and recognises them again. Since they all
 * start from the same setting, a changed product name moves the saved game, its career and the
 * games set aside together.
 */
#include "core/data/store_keys.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/base/strings.h"
#include "rules/sheets/settings.h"

namespace cinder {

std::string DamagedGamePrefix() {
    return SavedGameKey() + ".damaged.";
}

std::string SavedGameKey() {
    return Settings::Current().productName;
}

std::string CareerKey() {
    return SavedGameKey() + ".career";
}

std::string SetAsideRecordKey(std::string_view gameKey) {
    return std::string(gameKey) + ".record";
}

std::string DamagedGameKey(int n) {
    return DamagedGamePrefix() + std::to_string(n);
}

std::optional<int> DamagedGameNumber(std::string_view key) {
    const std::string prefix = DamagedGamePrefix();
    if (!key.starts_with(prefix)) return std::nullopt;
    // Formatting the number again must give the same key, so a suffix like "007" is refused: it
    // would parse to 7, whose key ends in "7". Zero and negative numbers are refused as well.
    const std::optional<int> number = ParseInt(key.substr(prefix.size()));
    return number && *number > 0 && DamagedGameKey(*number) == key ? number : std::nullopt;
}

bool IsStoreOwnKey(std::string_view name) {
    constexpr std::string_view FIXED[] = {PlayDataVersionKey,
                                          LEGACY_KEYS[0],
                                          LEGACY_KEYS[1],
                                          VERSION_SHEETNAME,
                                          SHEET_SOURCE_KEY,
                                          ACCOUNT_ID_KEY,
                                          SoundManager::BGM_VOLUME_KEY,
                                          SoundManager::SE_VOLUME_KEY};
    // The prefix test also covers the records of games set aside, whose keys extend the game's own
    // key.
    return name == SavedGameKey() || name == CareerKey() || name.starts_with(DamagedGamePrefix()) ||
           std::ranges::count(FIXED, name) > 0;
}

}  // namespace cinder

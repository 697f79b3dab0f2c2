/*
 * Keeps career records in the preference store as JSON: the one in play, and one for each
 * set-aside game under a key made from that game's. Reading gives nothing for a missing or
 * malformed record, and storing the career also keeps the account entry in step.
 */
#include "core/data/careers.h"

#include <fmt/format.h>

#include "core/data/store_keys.h"
#include "engine/base/json.h"
#include "engine/storage/crypto.h"
#include "engine/storage/preference_store.h"

namespace cinder {
namespace {

constexpr size_t CAREER_ID_BYTES = 12;

template <class Record>
std::optional<Record> ReadRecord(const PreferenceStore& preferences, const std::string& key) {
    if (!preferences.Has(key)) return std::nullopt;
    try {
        return FromJson<Record>(preferences.GetString(key));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

CareerRecord NewCareer() {
    std::string id;
    // Each byte becomes two hex digits, the leading zero kept: 10 gives 0a, so 12 bytes make 24
    // characters.
    for (const unsigned char byte : RandomBytes(CAREER_ID_BYTES)) id += fmt::format("{:02x}", byte);
    return {.id = std::move(id)};
}

std::optional<CareerRecord> StoredCareer(const PreferenceStore& preferences) {
    std::optional<CareerRecord> career = ReadRecord<CareerRecord>(preferences, CareerKey());
    // A record that parses but has no id names no career, so it counts as none.
    return career && !career->id.empty() ? career : std::nullopt;
}

bool StoreCareer(PreferenceStore& preferences, const CareerRecord& career) {
    // One transaction covers both entries, so the account copy does not part from its career.
    return preferences.Transaction([&] {
        preferences.SetString(CareerKey(), ToJson(career));
        // The account screen takes an empty id for one, and would send it.
        if (career.account.empty()) {
            preferences.Delete(ACCOUNT_ID_KEY);
        } else {
            preferences.SetString(ACCOUNT_ID_KEY, career.account);
        }
    });
}

std::optional<SetAsideRecord> StoredSetAsideRecord(const PreferenceStore& preferences, const std::string& gameKey) {
    return ReadRecord<SetAsideRecord>(preferences, SetAsideRecordKey(gameKey));
}

bool StoreSetAsideRecord(PreferenceStore& preferences, const std::string& gameKey, const SetAsideRecord& record) {
    return preferences.SetString(SetAsideRecordKey(gameKey), ToJson(record));
}

}  // namespace cinder

#pragma once

#include <optional>
#include <string>

#include "engine/base/enum.h"
#include "engine/base/fields.h"

// A career is a player's lasting progress with the run it holds, and the account it goes to the server under. The
// saved game in play holds one, and each saved game that was set aside another. Beside each the store keeps, in the
// clear, which career it is: that must be known even of a game that cannot be read, to tell which set-aside game may
// come back and whose account id is whose.
namespace cinder {

class PreferenceStore;

// Why a saved game was set aside. Stored by value.
CINDER_ENUM(SetAsideReason, Unknown = 0, Unreadable = 1, OtherVersion = 2, Download = 3, Restore = 4);

struct CareerRecord {
    std::string id;
    // Empty before it registers. The account screen reads the copy under "UniqueID".
    std::string account;
    CINDER_FIELDS(id, account);
};

struct SetAsideRecord {
    SetAsideReason reason = SetAsideReason::Unknown;
    // Whose career the game holds, with its account, and which career was put in play in its place.
    CareerRecord career;
    std::string standIn;
    CINDER_FIELDS(reason, career, standIn);

    // Only a game that could not be read comes back by itself, and only while the career put in its place is still
    // the one in play. A game replaced on purpose, by a download or a restore, stays aside.
    bool MayComeBackFor(const std::string& careerInPlay) const {
        return reason == SetAsideReason::Unreadable && !standIn.empty() && standIn == careerInPlay;
    }
};

// Random, and never the same twice.
CareerRecord NewCareer();

// The career in play, as the store names it; nothing for a store of an earlier release, which names none.
std::optional<CareerRecord> StoredCareer(const PreferenceStore& preferences);
bool StoreCareer(PreferenceStore& preferences, const CareerRecord& career);

// Nothing for a game set aside by an earlier release, which kept no record. A record that cannot be read tells
// nothing either, and so its game never comes back by itself.
std::optional<SetAsideRecord> StoredSetAsideRecord(const PreferenceStore& preferences, const std::string& gameKey);
bool StoreSetAsideRecord(PreferenceStore& preferences, const std::string& gameKey, const SetAsideRecord& record);

}  // namespace cinder

#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"

namespace cinder {

class PreferenceStore;

CINDER_ENUM(EntryState, Absent, Damaged, Found);

struct StoredText {
    EntryState State = EntryState::Absent;
    // Empty unless found.
    std::string Text;
};

// Texts kept in a preference store under a password, sharing its keys and its transactions. An entry that was changed,
// copied from another key or written under another password reads as damaged.
//
// Cheap to make: the process derives the cipher key once, when it is first needed.
class EncryptedStore {
public:
    EncryptedStore(PreferenceStore& preferences, std::string password);

    // On failure the earlier entry stays.
    bool Write(const std::string& key, std::string_view text);
    StoredText Read(const std::string& key) const;
    // Reads an entry where MoveAside has put it, as it read under `key` before.
    StoredText ReadAside(const std::string& newKey, const std::string& key) const;
    // Damaged entries count.
    bool Has(const std::string& key) const;
    bool Delete(const std::string& key);
    // Moves an entry byte for byte, readable or not, so that it reads as before once it is moved back. Fails rather
    // than replace an entry under `newKey`.
    bool MoveAside(const std::string& key, const std::string& newKey);

private:
    PreferenceStore& _preferences;
    std::string _password;
};

}  // namespace cinder

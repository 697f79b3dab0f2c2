#include "engine/storage/encrypted_store.h"

#include <map>

#include "engine/storage/crypto.h"
#include "engine/storage/preference_store.h"

// An entry is its salt followed by the sealed text. It thus depends on no other entry, whose loss would take it along.
namespace cinder {
namespace {

// The cipher keys that this process has derived from one password.
struct Keyring {
    std::map<std::string, std::string> keysBySalt;
    // New entries take the salt of those already stored, so that one derivation opens them all.
    std::string saltInUse;
};

Keyring& KeyringOf(const std::string& password) {
    static std::map<std::string, Keyring> keyrings;
    return keyrings[password];
}

const std::string& CipherKey(const std::string& password, const std::string& salt) {
    std::string& key = KeyringOf(password).keysBySalt[salt];
    if (key.empty()) key = DeriveKey(password, salt);
    return key;
}

}  // namespace

EncryptedStore::EncryptedStore(PreferenceStore& preferences, std::string password)
    : _preferences(preferences), _password(std::move(password)) {}

bool EncryptedStore::Write(const std::string& key, std::string_view text) {
    std::string& salt = KeyringOf(_password).saltInUse;
    if (salt.empty()) salt = RandomBytes(SALT_SIZE);
    return _preferences.SetBytes(key, salt + Seal(CipherKey(_password, salt), key, text));
}

StoredText EncryptedStore::Read(const std::string& key) const {
    return ReadAside(key, key);
}

// The key that an entry was written under is sealed into it, so an entry read under another key reads as damaged.
StoredText EncryptedStore::ReadAside(const std::string& newKey, const std::string& key) const {
    if (!Has(newKey)) return {EntryState::Absent};
    const std::optional<std::string> entry = _preferences.GetBytes(newKey);
    if (!entry || entry->size() < SALT_SIZE) return {EntryState::Damaged};

    const std::string salt = entry->substr(0, SALT_SIZE);
    std::optional<std::string> text =
        Unseal(CipherKey(_password, salt), key, std::string_view(*entry).substr(SALT_SIZE));
    if (!text) return {EntryState::Damaged};
    KeyringOf(_password).saltInUse = salt;
    return {EntryState::Found, std::move(*text)};
}

bool EncryptedStore::Has(const std::string& key) const {
    return _preferences.Has(key);
}

bool EncryptedStore::Delete(const std::string& key) {
    return _preferences.Delete(key);
}

bool EncryptedStore::MoveAside(const std::string& key, const std::string& newKey) {
    return !Has(newKey) && _preferences.Rename(key, newKey);
}

}  // namespace cinder

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Strings here hold bytes. A failure of the cryptographic library itself is a std::runtime_error.
namespace cinder {

inline constexpr size_t SALT_SIZE = 16;

// From the system's secure generator.
std::string RandomBytes(size_t count);

// 32 bytes, by scrypt. Slow on purpose: some tens of milliseconds.
std::string DeriveKey(std::string_view password, std::string_view salt);

// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

// AES-256-GCM under a derived key. `label` is not stored, but Unseal must be given the same one.
std::string Seal(std::string_view key, std::string_view label, std::string_view text);
// Nothing when the key or the label is another, or any byte was changed.
std::optional<std::string> Unseal(std::string_view key, std::string_view label, std::string_view sealed);

}  // namespace cinder

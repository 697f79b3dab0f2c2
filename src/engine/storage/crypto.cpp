/*
 * Encrypts and authenticates byte strings, and derives the keys for it from passwords. Seal puts
 * out nonce, ciphertext and tag in one string, and Unseal cuts it at the same offsets, so a 5-byte
 * text seals to 12 + 5 + 16 = 33 bytes. Both drive a Cipher that serves one message: construct it,
 * apply the text, then make or match the tag.
 */
#include "engine/storage/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace cinder {
namespace {

constexpr size_t KEY_SIZE = 32;
constexpr size_t NONCE_SIZE = 12;
constexpr size_t TAG_SIZE = 16;

// Stored data depends on these.
constexpr uint64_t SCRYPT_COST = 1 << 14;
constexpr uint64_t SCRYPT_BLOCK_SIZE = 8;
constexpr uint64_t SCRYPT_LANES = 1;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// RAND_bytes may also fail with -1, so anything but 1 counts as failure.
void Check(int result) {
    if (result != 1) throw std::runtime_error("The cryptographic library failed.");
}

class Cipher {
public:
    enum Direction { Decrypt = 0, Encrypt = 1 };

    Cipher(Direction direction, std::string_view key, std::string_view nonce, std::string_view label) {
        // OpenSSL reads 32 bytes from the key pointer whatever the view's length, so a shorter key
        // must stop here.
        Check(_context && key.size() == KEY_SIZE);
        Check(EVP_CipherInit_ex(_context.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), direction));
        // With no output buffer, GCM takes the label as additional data: the tag covers it, but it
        // adds nothing to the ciphertext.
        Update(label, nullptr);
    }

    std::string Apply(std::string_view input) {
        std::string output(input.size(), '\0');
        Update(input, Out(output));
        return output;
    }

    std::string MakeTag() {
        std::string tag(TAG_SIZE, '\0');
        Check(Finish());
        Check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()));
        return tag;
    }

    bool MatchesTag(std::string tag) {
        // The expected tag must be set before Finish, which does the comparison. A mismatch is an
        // ordinary false here, not an exception.
        Check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()));
        return Finish();
    }

private:
    void Update(std::string_view input, unsigned char* output) {
        if (input.empty()) return;
        int written = 0;
        Check(EVP_CipherUpdate(_context.get(), output, &written, In(input), static_cast<int>(input.size())));
    }

    bool Finish() {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int written = 0;
        return EVP_CipherFinal_ex(_context.get(), rest, &written) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), static_cast<int>(count)));
    return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt) {
    std::string key(KEY_SIZE, '\0');
    // The 0 keeps OpenSSL's default memory limit of 32 MiB. These costs need about 128 * 16384 * 8
    // bytes = 16 MiB; doubling SCRYPT_COST would exceed the limit and throw.
    Check(EVP_PBE_scrypt(password.data(), password.size(), In(salt), salt.size(), SCRYPT_COST, SCRYPT_BLOCK_SIZE,
                         SCRYPT_LANES, 0, Out(key), key.size()));
    return key;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Seal(std::string_view key, std::string_view label, std::string_view text) {
    // A nonce must not repeat under one key, so each call draws a new one.
    std::string sealed = RandomBytes(NONCE_SIZE);
    Cipher cipher(Cipher::Encrypt, key, sealed, label);
    sealed += cipher.Apply(text);
    sealed += cipher.MakeTag();
    return sealed;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view label, std::string_view sealed) {
    // Keeps the subtraction below from wrapping around. Exactly 28 bytes is a sealed empty text.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;
    Cipher cipher(Cipher::Decrypt, key, sealed.substr(0, NONCE_SIZE), label);
    std::string text = cipher.Apply(sealed.substr(NONCE_SIZE, sealed.size() - NONCE_SIZE - TAG_SIZE));
    // The text is already decrypted but unproven, so it is dropped unless the tag matches.
    if (!cipher.MatchesTag(std::string(sealed.substr(sealed.size() - TAG_SIZE)))) return std::nullopt;
    return text;
}

}  // namespace cinder

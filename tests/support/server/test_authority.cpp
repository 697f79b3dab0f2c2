/*
 * Makes a throwaway certificate authority and a server certificate signed by it, so that a test
 * can speak HTTPS. The constructor creates both keys and writes the two certificates and the
 * server's key as PEM files. Https names the server's files, and the constructor writes to those
 * same paths. The authority's key is never written, so nothing more can be issued once the
 * constructor ends.
 */
#include "support/server/test_authority.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace cinder {
namespace {

constexpr long DAY_SECONDS = 24 * 60 * 60;
constexpr const char* AUTHORITY_NAME = "Test authority";

// Ties an OpenSSL object to its free function, given as a template argument.
template <auto Free, class T>
auto Own(T* pointer) {
    return std::unique_ptr<T, decltype(Free)>(pointer, Free);
}

auto NewKey() {
    return Own<EVP_PKEY_free>(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
}

// Used as a temporary, it closes the file at the end of the statement that writes it.
auto Create(const std::string& path) {
    return Own<BIO_free>(BIO_new_file(path.c_str(), "w"));
}

void SetName(X509_NAME* name, const char* text) {
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(text), -1, -1, 0);
}

void Issue(const std::string& path, const char* subject, EVP_PKEY* key, EVP_PKEY* authorityKey, int extension,
           const std::string& extensionValue) {
    const auto certificate = Own<X509_free>(X509_new());
    X509* x = certificate.get();
    X509_set_version(x, X509_VERSION_3);
    // The extension's number doubles as the serial, which differs between the two certificates of
    // this one issuer.
    ASN1_INTEGER_set(X509_get_serialNumber(x), extension);
    // Valid from a day ago until a day ahead, so a small difference between clocks does no harm.
    X509_gmtime_adj(X509_getm_notBefore(x), -DAY_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(x), DAY_SECONDS);
    SetName(X509_get_subject_name(x), subject);
    SetName(X509_get_issuer_name(x), AUTHORITY_NAME);
    X509_set_pubkey(x, key);
    // The certificate takes a copy, so the temporary extension may be freed here.
    X509_add_ext(
        x, Own<X509_EXTENSION_free>(X509V3_EXT_conf_nid(nullptr, nullptr, extension, extensionValue.c_str())).get(),
        -1);
    // Signing comes last, because the signature covers every field set above.
    X509_sign(x, authorityKey, EVP_sha256());
    PEM_write_bio_X509(Create(path).get(), x);
}

}  // namespace

TestAuthority::TestAuthority(const std::string& certifiedAddress) {
    const auto authorityKey = NewKey();
    const auto serverKey = NewKey();
    const ListenOptions server = Https();
    // The authority signs its own certificate, hence the same key twice.
    Issue(CaFile(), AUTHORITY_NAME, authorityKey.get(), authorityKey.get(), NID_basic_constraints, "critical,CA:TRUE");
    // Clients compare the address they connect to with this name, so it must be a numeric IP
    // address.
    Issue(server.certificateFile, "Test server", serverKey.get(), authorityKey.get(), NID_subject_alt_name,
          "IP:" + certifiedAddress);
    // Without a cipher the key is written unencrypted, and no password is needed to load it.
    PEM_write_bio_PrivateKey(Create(server.privateKeyFile).get(), serverKey.get(), nullptr, nullptr, 0, nullptr,
                             nullptr);
}

ListenOptions TestAuthority::Https() const {
    return {.certificateFile = _folder / "server.pem", .privateKeyFile = _folder / "server.key"};
}

}  // namespace cinder

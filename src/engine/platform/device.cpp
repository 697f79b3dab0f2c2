/*
 * Describes the machine afresh on each call and caches nothing. Texts come from system files, with
 * a name from uname to fall back on.
 */
#include "engine/platform/device.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>

#include "engine/base/content.h"
#include "engine/base/strings.h"
#include "engine/platform/backend.h"

namespace cinder {
namespace {

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

// A file that cannot be read counts like an empty one: the next is tried.
std::string FirstTextOf(std::initializer_list<const char*> files, std::string_view fallback) {
    for (const char* file : files) {
        const std::string text(Trim(ReadFile(file).value_or("")));
        if (!text.empty()) return text;
    }
    // Returned as a copy, since callers pass a view into a temporary utsname that is gone when
    // their statement ends.
    return std::string(fallback);
}

}  // namespace

SystemLanguage Device::Language() {
    const Engine& engine = Engine::Current();
    return engine.Options().language ? *engine.Options().language : engine._backend->Language();
}

std::string Device::UniqueId() {
    constexpr size_t ID_BYTES = 16;
    // With neither file, the host name stands in, and renaming the machine then changes the id.
    const std::string machine = FirstTextOf({"/etc/machine-id", "/var/lib/dbus/machine-id"}, SystemNames().nodename);
    const std::string& application = Engine::Current().Options().title;
    unsigned char hash[EVP_MAX_MD_SIZE] = {};
    HMAC(EVP_sha256(), machine.data(), static_cast<int>(machine.size()),
         reinterpret_cast<const unsigned char*>(application.data()), application.size(), hash, nullptr);
    // Takes the first 16 of the hash's 32 bytes at two digits each, with leading zeros kept: a
    // byte of 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(hash, hash + ID_BYTES, ""));
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::Model() {
    return FirstTextOf({"/sys/class/dmi/id/product_name"}, SystemNames().machine);
}

}  // namespace cinder

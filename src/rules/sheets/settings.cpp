#include "rules/sheets/settings.h"

#include <algorithm>

#include "engine/base/content.h"
#include "engine/base/strings.h"
#include "engine/base/yaml.h"

namespace cinder {
namespace {

// Some hundred lines are all that there is to set.
constexpr size_t MAX_FILE_BYTES = 1 << 20;

bool IsWellFormed(std::string_view password) {
    constexpr size_t LETTERS = 8, DIGITS = 3;
    return password.size() == LETTERS + DIGITS &&
           std::ranges::all_of(password.substr(0, LETTERS), [](char c) { return c >= 'a' && c <= 'z'; }) &&
           std::ranges::all_of(password.substr(LETTERS), [](char c) { return c >= '0' && c <= '9'; });
}

// The data folder is named after the product, inside the user's data folder. A name that is empty or a path would
// put it at that folder itself, or outside it.
bool IsFolderName(std::string_view name) {
    return !name.empty() && name != "." && name.find("..") == name.npos &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

Settings Overlaid(Settings settings, const Node& file) {
    if (file.IsNull()) return settings;
    for (const auto& [key, value] : file.AsMap()) {
        // Checked ahead of the reader, whose errors may quote what they found.
        if (EqualsIgnoringCase(key, "password") && !(value.IsText() && IsWellFormed(value.AsText()))) {
            value.Fail("the password must be 8 lower-case letters followed by 3 digits");
        }
        if (EqualsIgnoringCase(key, "productName") && !(value.IsText() && IsFolderName(value.AsText()))) {
            value.Fail(
                "the product name names the data folder, so it must not be empty nor hold \"..\", \"/\" or \"\\\"");
        }
        if (EqualsIgnoringCase(key, "systemData")) {
            settings.hasSystemData = !value.IsNull();
            if (value.IsNull()) settings.systemData = {};
        }
    }
    ReadAuthored(file, settings);
    return settings;
}

const Settings& Shipped() {
    static const Settings shipped = Overlaid({}, LoadYaml("settings.yaml"));
    return shipped;
}

}  // namespace

Settings& Settings::Current() {
    static Settings current = Shipped();
    return current;
}

void Settings::Load(const std::string& file) {
    std::string text;
    try {
        text = ReadBoundedFile(file, MAX_FILE_BYTES);
    } catch (const DataError& error) {
        throw DataError(fmt::format("The settings file {}", error.what()));
    }
    Apply(text, file);
}

void Settings::Apply(const std::string& yaml, const std::string& fileName) {
    Current() = Overlaid(Current(), ParseYaml(yaml, fileName));
}

void Settings::Reset() {
    Current() = Shipped();
}

}  // namespace cinder

/*
 * Makes a folder with a unique name under the system's temporary folder and removes it with its
 * owner.
 */
#include "support/engine/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/content.h"

namespace cinder {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "cinderdeep-XXXXXX") {
    // mkdtemp replaces the X's in place, so from here on _path holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("could not make " + _path);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, which in a destructor would
    // end the process.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view contents) const {
    const std::string path = *this / name;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushes before the check, as an error on closing in the stream's destructor would go
    // unnoticed.
    if (!(file << contents << std::flush)) throw std::runtime_error("could not write " + path);
    return path;
}

std::string TempFolder::AllBytes() const {
    std::string bytes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_path)) {
        if (entry.is_regular_file()) bytes += ReadFile(entry.path()).value();
    }
    return bytes;
}

TempContent::TempContent() {
    Content::SetOverlay(Path());
}

TempContent::~TempContent() {
    // Runs before the base class removes the folder.
    Content::SetOverlay("");
}

}  // namespace cinder

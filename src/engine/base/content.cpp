/*
 * Finds and reads files below a short list of root folders, where the first root that has a path
 * wins. Content::Read and Content::List both work over these roots, Read by way of Find. The
 * overlay and its generation number are shared state: SetOverlay changes both, and caches compare
 * the number to notice that their entries are out of date. ReadFile and ReadBoundedFile take plain
 * disk paths and do not consult the roots.
 */
#include "engine/base/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/node.h"

namespace cinder {
namespace {

namespace fs = std::filesystem;

std::string overlay;
int generation = 0;

std::vector<fs::path> Roots() {
    // On Linux this link leads to the running executable. It is read once, while the list of roots
    // is built anew on each call because the overlay may change.
    static const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<fs::path> roots{home / "content", home / "generated"};
    // Goes first so that its files hide those of the same path in the other folders.
    if (!overlay.empty()) roots.insert(roots.begin(), overlay);
    return roots;
}

bool StaysInside(const fs::path& path) {
    // Whole path components are compared, so "a..b" passes, while "a/../b" is refused even though
    // it would end up inside.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::string> Content::Find(std::string_view path) {
    // System calls end a path at a null character, so the file opened would not be the one that
    // was checked.
    if (path.find('\0') != std::string_view::npos || !StaysInside(path)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        if (fs::is_regular_file(root / path, ignored)) return (root / path).string();
    }
    return std::nullopt;
}

std::string Content::Read(std::string_view path) {
    const std::optional<std::string> file = Find(path);
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text) throw DataError(fmt::format("{}: no such content file", path));
    return std::move(*text);
}

std::vector<std::string> Content::List(std::string_view folder) {
    // The set sorts the paths and keeps one copy of a path that several roots have.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missing;
        // With the error code, a root that lacks the folder gives an empty range instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

void Content::SetOverlay(std::string folder) {
    // Setting the same folder again keeps the generation, and with it the cached entries and their
    // addresses.
    if (folder != overlay) ++generation;
    overlay = std::move(folder);
}

int Content::Generation() {
    return generation;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so the stream's state alone would not rule
    // it out.
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit of `text` here, but the result is still an empty string and
    // not nullopt.
    text << file.rdbuf();
    return std::move(text).str();
}

// A device or a pipe may never end, so only a regular file is read, and no more of it than could be sound.
std::string ReadBoundedFile(const std::string& path, size_t maxBytes) {
    const auto refuse = [&](std::string_view reason) { return DataError(fmt::format("{} {}", path, reason)); };
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) throw refuse("cannot be read: there is no such file");
    if (!fs::is_regular_file(status)) throw refuse("cannot be read: it is not a regular file");
    const uintmax_t size = fs::file_size(path, error);
    if (!error && size > maxBytes) throw refuse(fmt::format("is refused: it is larger than {} bytes", maxBytes));

    std::ifstream file(path, std::ios::binary);
    if (!file) throw refuse("cannot be read");
    // One byte more than allowed tells of a file that has grown since.
    std::string text(std::min<uintmax_t>(error ? maxBytes : size, maxBytes) + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A read that stops at the end of the file sets the fail bit too, and that is the normal case
    // here, so only bad() counts as an error.
    if (file.bad()) throw refuse("cannot be read");
    // Cuts off the zeros that the read did not overwrite.
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > maxBytes) throw refuse(fmt::format("is refused: it is larger than {} bytes", maxBytes));
    return text;
}

}  // namespace cinder

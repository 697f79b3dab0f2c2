#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cinder {

// The game's read-only files, by paths such as "sheets/Item.csv". They are looked for in the folders "content"
// (authored) and "generated" (rendered by the build) beside the executable, whatever the working directory.
class Content {
public:
    // The file's place on disk. A path that would leave the content folders is never found.
    static std::optional<std::string> Find(std::string_view path);
    // Throws a DataError when there is no such file.
    static std::string Read(std::string_view path);
    // Every file below `folder`, as sorted content paths.
    static std::vector<std::string> List(std::string_view folder);

    // A folder that is searched before the others, for a test's own files; empty for none.
    static void SetOverlay(std::string folder);
    // Grows whenever the same path may have come to mean another file. Caches of content compare it.
    static int Generation();
};

// Any file, whole; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// A regular file of at most `maxBytes`, whole. Otherwise throws a DataError that names the file and says why.
std::string ReadBoundedFile(const std::string& path, size_t maxBytes);

}  // namespace cinder

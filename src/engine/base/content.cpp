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
    static const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<fs::path> roots{home / "content", home / "generated"};
    if (!overlay.empty()) roots.insert(roots.begin(), overlay);
    return roots;
}

bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::string> Content::Find(std::string_view path) {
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
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

void Content::SetOverlay(std::string folder) {
    if (folder != overlay) ++generation;
    overlay = std::move(folder);
}

int Content::Generation() {
    return generation;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace cinder

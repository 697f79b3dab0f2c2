/*
 * Turns the name of a template, sprite or sound into a file on disk and remembers the answer.
 * ReadAssetName takes a name from a node and, when the source is a template, has FindAssetFile
 * confirm that the file is there; Search does the lookup for names not yet cached.
 */
#include "engine/base/asset.h"

#include "engine/base/color.h"
#include "engine/base/content_cache.h"

namespace cinder {
namespace {

std::optional<std::string> Search(AssetKind kind, std::string_view name) {
    switch (kind) {
        case AssetKind::Template: return Content::Find(fmt::format("templates/{}.yaml", name));
        case AssetKind::Sprite: {
            const size_t colon = name.find(':');
            // For "ui/button:night/0.6" the tint "night/0.6" must parse as a colour, and the file
            // sought is "sprites/ui/button.svg". A bad tint makes the sprite count as missing.
            if (colon != std::string_view::npos && !ParseColor(name.substr(colon + 1))) return std::nullopt;
            return Content::Find(fmt::format("sprites/{}.svg", name.substr(0, colon)));
        }
        case AssetKind::Sound: {
            const std::optional<std::string> wave = Content::Find(fmt::format("sounds/{}.wav", name));
            return wave ? wave : Content::Find(fmt::format("sounds/{}.ogg", name));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindAssetFile(AssetKind kind, std::string_view name) {
    // One cache for each AssetKind, indexed by its value, so a new kind needs a longer array.
    // Misses are remembered too.
    static std::array<ContentCache<std::optional<std::string>>, 3> found;
    return found.at(ToInt(kind)).Get(name, [&] { return Search(kind, name); });
}

std::string ReadAssetName(const Node& node, AssetKind kind, Reader& reader) {
    std::string name;
    Codec<std::string>::Read(node, name, reader);
    if (reader.GetSource() == Reader::Source::Template && !name.empty() && !FindAssetFile(kind, name)) {
        node.Fail(fmt::format("there is no {} '{}'", kind, name));
    }
    return name;
}

}  // namespace cinder

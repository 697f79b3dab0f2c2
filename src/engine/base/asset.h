#pragma once

#include "engine/base/fields.h"

namespace cinder {

CINDER_ENUM(AssetKind, Template, Sprite, Sound);

// The place on disk of the asset of that name. A sprite's name may end in ":" and a tint, which is not part of it.
std::optional<std::string> FindAssetFile(AssetKind kind, std::string_view name);

// Names an asset by its path without folder or extension, such as "ui/button". Whoever uses it loads it, so tables
// and records can hold one where there is no scene. Empty means none.
template <AssetKind Kind>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool Exists() const { return FindAssetFile(Kind, _name).has_value(); }
    bool operator==(const Asset&) const = default;

private:
    std::string _name;
};

using Prefab = Asset<AssetKind::Template>;  // templates/<name>.yaml
using Sprite = Asset<AssetKind::Sprite>;    // sprites/<name>.svg
using SoundClip = Asset<AssetKind::Sound>;  // sounds/<name>.wav or .ogg

std::string ReadAssetName(const Node& node, AssetKind kind, Reader& reader);

template <AssetKind Kind>
struct Codec<Asset<Kind>> {
    static void Read(const Node& node, Asset<Kind>& value, Reader& reader) {
        value = Asset<Kind>(ReadAssetName(node, Kind, reader));
    }
    static Node Write(const Asset<Kind>& value) { return Codec<std::string>::Write(value.Name()); }
};

}  // namespace cinder

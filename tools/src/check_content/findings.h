#pragma once

#include <set>

#include "engine/base/asset.h"

namespace cinder {

// Places, as "file:line (ID)".
std::string InSheet(std::string_view sheet, std::string_view id);
std::string InTable(std::string_view table, std::string_view id);
std::string PlaceOf(const Node& node);

// Collects what is wrong, each fault once, and holds the tests that many checks share.
class Findings {
public:
    template <class... Args>
    void Add(std::string_view place, fmt::format_string<Args...> format, Args&&... args) {
        _lines.insert(fmt::format("{}: {}", place, fmt::format(format, std::forward<Args>(args)...)));
    }

    void NeedItem(std::string_view place, std::string_view id);
    void NeedSkill(std::string_view place, std::string_view id);
    void NeedCondition(std::string_view place, std::string_view id);
    void NeedText(std::string_view place, std::string_view key);
    // False when the asset is left out or does not exist.
    template <AssetKind Kind>
    bool NeedAsset(std::string_view place, const Asset<Kind>& asset) {
        if (!asset.Exists()) Add(place, "there is no {} '{}'", Kind, asset.Name());
        return asset.Exists();
    }
    // The template must exist and have an animator that knows each of these triggers and switches.
    void NeedAnimation(std::string_view place, const Prefab& prefab, const std::vector<std::string>& parameters);
    void NeedGlyphs(std::string_view place, std::string_view text);
    // Both are there or neither is, with the same placeholders and in characters that the font has.
    void NeedTwins(std::string_view place, std::string_view japanese, std::string_view english);

    const std::set<std::string>& Lines() const { return _lines; }

private:
    std::set<std::string> _lines;
};

}  // namespace cinder

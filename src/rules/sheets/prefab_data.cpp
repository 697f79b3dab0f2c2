/*
 * Finds authored sprites, colours and templates by ID, and answers an ID that is not found with a
 * default value instead of an error.
 */
#include "rules/sheets/prefab_data.h"

#include <algorithm>

#include "engine/base/yaml.h"

namespace cinder {
namespace {

// The first entry with the ID wins. The pointer leads into the list itself, so it lasts only until
// the list changes.
template <class Params>
const Params* Find(const std::vector<Params>& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &Params::ID);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

Sprite PrefabData::GetSprite(std::string_view id) const {
    const SpriteParams* params = Find(SpriteParamsList, id);
    return params ? params->Sprite() : SolidColor;
}

Color PrefabData::GetColor(std::string_view id) const {
    const ColorParams* params = Find(ColorParamsList, id);
    return params ? params->Color() : Color::Clear();
}

Prefab PrefabData::GetPrefab(std::string_view id) const {
    const PrefabParams* params = Find(EffectPrefabList, id);
    if (!params) params = Find(MappingPrefabList, id);
    return params ? params->Prefab() : Prefab();
}

void PrefabData::ReadAsset(const Node& asset) {
    ReadAuthored(asset, *this);
}

}  // namespace cinder

#pragma once

#include "engine/base/asset.h"

namespace cinder {

// A template as plain data: nested templates, parameters, parts and styles are resolved, so that each object is a map
// of its own fields, its components and its "children". Read once; its nodes keep their addresses from then on, which
// lets a codec share what it builds from one among all instances.
const Node& ExpandedTemplate(const Prefab& prefab);

// In an object's map, a key with a capital first letter is a component.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace cinder

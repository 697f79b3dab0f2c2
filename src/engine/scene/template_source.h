#pragma once

#include <unordered_map>

#include "engine/base/asset.h"
#include "engine/base/content.h"

namespace cinder {

// A template as plain data: nested templates, parameters, parts and styles are resolved, so that each object is a map
// of its own fields, its components and its "children". Read once; its nodes keep their addresses from then on, which
// lets a codec share what it builds from one among all instances.
const Node& ExpandedTemplate(const Prefab& prefab);

// What was learnt from nodes of expanded templates, kept by their addresses. It is forgotten along with the
// templates when the content changes.
template <class T>
class TemplateMemo {
public:
    template <class Learn>
    T& Get(const Node& node, Learn learn) {
        if (_generation != Content::Generation()) {
            _entries.clear();
            _generation = Content::Generation();
        }
        auto found = _entries.find(&node);
        if (found == _entries.end()) found = _entries.emplace(&node, learn()).first;
        return found->second;
    }

private:
    std::unordered_map<const Node*, T> _entries;
    int _generation = 0;
};

// In an object's map, a key with a capital first letter is a component.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace cinder

#pragma once

#include "engine/base/content.h"
#include "engine/base/string_map.h"

namespace cinder {

// Remembers what was made from a content file, by name. An entry keeps its address for as long as the content
// folders stay the same, which outside tests is for ever.
template <class T>
class ContentCache {
public:
    template <class Load>
    T& Get(std::string_view name, Load load) {
        if (_generation != Content::Generation()) {
            _entries.clear();
            _generation = Content::Generation();
        }
        const auto found = _entries.find(name);
        return found != _entries.end() ? found->second : _entries.emplace(name, load()).first->second;
    }

private:
    StringMap<T> _entries;
    int _generation = 0;
};

}  // namespace cinder

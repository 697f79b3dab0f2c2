#pragma once

#include "engine/base/fields.h"

namespace cinder {

// `fileName` is what errors call the text. Anchors, aliases and the merge key "<<" are resolved.
Node ParseYaml(const std::string& text, const std::string& fileName);
// Reads a content file, such as "tables/items.yaml".
Node LoadYaml(std::string_view contentPath);

// Fills `value` from authored data; what the data leaves out stays as it is. A DataError names file, line and field.
template <class T>
void ReadAuthored(const Node& node, T& value) {
    Reader reader(Reader::Source::Authored);
    Codec<T>::Read(node, value, reader);
}

template <class T>
T ReadAuthored(const Node& node) {
    T value{};
    ReadAuthored(node, value);
    return value;
}

}  // namespace cinder

#pragma once

#include "engine/base/fields.h"

namespace cinder {

// Throws a DataError for text that is malformed, is not UTF-8 or is nested absurdly deep.
Node ParseJson(std::string_view text);
// Compact. Bytes that are not UTF-8 become the replacement character.
std::string WriteJson(const Node& node);

// Fields go under their own names, in declaration order; enumerations by value.
template <class T>
std::string ToJson(const T& value) {
    return WriteJson(Codec<T>::Write(value));
}

// A missing key leaves its field's default and an unknown key is passed over. Anything else amiss is a DataError.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    Reader reader(Reader::Source::Stored);
    Codec<T>::Read(ParseJson(text), value, reader);
    return value;
}

}  // namespace cinder

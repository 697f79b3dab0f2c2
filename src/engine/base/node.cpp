/*
 * Holds one document value and turns it into the type that a caller asks for. The As methods test
 * which alternative is stored, and parse a Plain scalar anew on each call. Find reports absence
 * with null, while At and the As methods end in Fail, which throws, so a mismatch is not replaced
 * by a default here.
 */
#include "engine/base/node.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/base/strings.h"

namespace cinder {

// These are defaulted here because Entry, which Map holds, is still incomplete inside the class.
Node::Node() = default;
Node::Node(Value value) : _value(std::move(value)) {}
Node::Node(Value value, Origin origin) : _value(std::move(value)), _origin(origin) {}
Node::Node(const Node&) = default;
Node::Node(Node&&) noexcept = default;
Node& Node::operator=(const Node&) = default;
Node& Node::operator=(Node&&) noexcept = default;
Node::~Node() = default;

bool Node::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Node::IsText() const {
    return std::holds_alternative<std::string>(_value) || std::holds_alternative<Plain>(_value);
}

bool Node::IsList() const {
    return std::holds_alternative<List>(_value);
}

bool Node::IsMap() const {
    return std::holds_alternative<Map>(_value);
}

bool Node::AsBool() const {
    if (const auto* value = std::get_if<bool>(&_value)) return *value;
    const auto* plain = std::get_if<Plain>(&_value);
    // Only these two exact spellings count, so a plain "True" or "yes" fails.
    if (plain && (plain->text == "true" || plain->text == "false")) return plain->text == "true";
    Fail("expected true or false");
}

int Node::AsInt() const {
    if (const auto* value = std::get_if<int64_t>(&_value)) {
        if (!std::in_range<int>(*value)) Fail("out of range");
        return static_cast<int>(*value);
    }
    // A whole number too large for 64 bits stays a float, as does an infinity.
    if (const auto* value = std::get_if<float>(&_value);
        value && std::trunc(*value) == *value && !(std::abs(*value) < 2147483648.0f)) {
        // 1e30 and the infinities end here, while 2.5 fails the truncation test and gets the last
        // message instead.
        Fail("out of range");
    }
    if (const auto* plain = std::get_if<Plain>(&_value)) {
        if (const std::optional<int> value = ParseInt(plain->text)) return *value;
    }
    Fail("expected a whole number");
}

float Node::AsFloat() const {
    if (const auto* value = std::get_if<float>(&_value)) {
        // ParseJson keeps a number beyond float's range as an infinity, so 1e999 passes the parser
        // and is refused here.
        if (!std::isfinite(*value)) Fail("out of range");
        return *value;
    }
    // Rounds beyond 24 bits: 16777217 becomes 16777216.
    if (const auto* value = std::get_if<int64_t>(&_value)) return static_cast<float>(*value);
    if (const auto* plain = std::get_if<Plain>(&_value)) {
        if (const std::optional<float> value = ParseFloat(plain->text)) return *value;
    }
    Fail("expected a number");
}

const std::string& Node::AsText() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* plain = std::get_if<Plain>(&_value)) return plain->text;
    Fail("expected a text");
}

const Node::List& Node::AsList() const {
    if (!IsList()) Fail("expected a list");
    return std::get<List>(_value);
}

Node::List& Node::AsList() {
    return const_cast<List&>(std::as_const(*this).AsList());
}

const Node::Map& Node::AsMap() const {
    if (!IsMap()) Fail("expected a map");
    return std::get<Map>(_value);
}

Node::Map& Node::AsMap() {
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

const Node* Node::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Entry& entry : AsMap()) {
        // The first match wins, so {"a":1,"a":2} yields 1. The pointer goes into the map's vector
        // and dangles once that reallocates.
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    // A node that is no map also ends here, since Find gives null for it.
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void Node::Fail(std::string_view problem) const {
    if (!_origin.file) throw DataError(std::string(problem));
    throw DataError(fmt::format("{}:{}: {}", *_origin.file, _origin.line, problem));
}

}  // namespace cinder

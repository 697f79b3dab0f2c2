/*
 * Moves data between nodes and C++ objects through type-erased fields. An object's ListFields
 * fills a FieldList with names, addresses and types; Reader matches the keys of a map to those
 * fields and calls each type's read function, which may come back to Reader for a nested object.
 * FieldList::Write goes the other way. The reader's source decides how keys are matched, whether
 * unknown ones are errors and how enumerations are written.
 */
#include "engine/base/fields.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace cinder {
namespace {

// An error that already names the innermost field on its way up.
struct FieldError : DataError {
    using DataError::DataError;
};

std::string_view WithoutUnderscore(std::string_view name) {
    return name.starts_with('_') ? name.substr(1) : name;
}

}  // namespace

void Reader::ReadFields(const Node& node, const FieldList& fields) {
    // Null leaves the fields with the values they already had.
    if (node.IsNull()) return;
    for (const Node::Entry& entry : node.AsMap()) ReadField(entry, fields);
}

void Reader::ReadField(const Node::Entry& entry, const FieldList& fields) {
    const bool isStored = _source == Source::Stored;
    // Stored keys must equal the full name, underscore included, because Write puts out that name.
    const Field* field = isStored ? fields.FindStored(entry.key) : fields.FindAuthored(entry.key);
    if (!field && isStored) return;
    if (!field) entry.value.Fail(fmt::format("there is no field '{}'", entry.key));
    ReadField(entry, *field);
}

void Reader::ReadField(const Node::Entry& entry, const Field& field) {
    try {
        field.type->read(entry.value, field.address, *this);
    } catch (const FieldError&) {
        throw;
    } catch (const DataError& error) {
        throw FieldError(fmt::format("{} (field '{}')", error.what(), entry.key));
    }
}

std::vector<std::string_view> FieldList::SplitNames(std::string_view list) {
    std::vector<std::string_view> names = SplitViews(list, ",");
    std::ranges::transform(names, names.begin(), Trim);
    return names;
}

// Names and fields are paired by position, so both must have the same order and `names` must be at
// least as long. The views are kept, not the text; the macros split a string literal, which lives
// long enough.
void FieldList::Append(std::span<const std::string_view> names, std::span<const Field> fields) {
    _fields.reserve(_fields.size() + fields.size());
    for (size_t i = 0; i < fields.size(); ++i) _fields.push_back({names[i], fields[i].address, fields[i].type});
}

const Field* FieldList::FindStored(std::string_view key) const {
    const auto found = std::ranges::find(_fields, key, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

const Field* FieldList::FindAuthored(std::string_view key) const {
    for (const Field& field : _fields) {
        // Only the field's underscore is dropped: "index" and "Index" find "_index", but the key
        // "_index" does not. If several fields match, the first one listed wins.
        if (EqualsIgnoringCase(WithoutUnderscore(field.name), key)) return &field;
    }
    return nullptr;
}

Node FieldList::Write() const {
    Node::Map map;
    map.reserve(_fields.size());
    // A type whose codec has no Write still gets an entry here, holding an empty node.
    for (const Field& field : _fields) map.push_back({std::string(field.name), field.type->write(field.address)});
    return {std::move(map)};
}

void Codec<bool>::Read(const Node& node, bool& value, Reader&) {
    value = node.AsBool();
}

Node Codec<bool>::Write(bool value) {
    return {value};
}

void Codec<int>::Read(const Node& node, int& value, Reader&) {
    value = node.AsInt();
}

Node Codec<int>::Write(int value) {
    return {int64_t{value}};
}

void Codec<int64_t>::Read(const Node& node, int64_t& value, Reader&) {
    // A whole number is taken at its full 64 bits; other kinds of node are left to AsInt to
    // convert or refuse.
    const auto* whole = std::get_if<int64_t>(&node.Get());
    value = whole ? *whole : node.AsInt();
}

Node Codec<int64_t>::Write(int64_t value) {
    return {value};
}

void Codec<float>::Read(const Node& node, float& value, Reader&) {
    value = node.AsFloat();
}

Node Codec<float>::Write(float value) {
    return {value};
}

void Codec<std::string>::Read(const Node& node, std::string& value, Reader&) {
    value = node.IsNull() ? std::string() : node.AsText();
}

Node Codec<std::string>::Write(const std::string& value) {
    return {value};
}

int ReadEnum(const Node& node, const EnumTable& table, const Reader& reader) {
    // The number is not checked against the table, so a caller that depends on a real member has
    // to ask IsMember.
    if (reader.GetSource() == Reader::Source::Stored) return node.AsInt();
    // Looks up names only, unlike EnumTable::Parse: for the DirectionCode example "South" gives 2,
    // while "2" is an error.
    const EnumTable::Member* member = table.Find(node.AsText());
    if (!member) node.Fail(fmt::format("'{}' is no member of {}", node.AsText(), table.TypeName()));
    return member->value;
}

Node WriteItems(const void* first, size_t count, size_t stride, const Field::Type& type) {
    Node::List items;
    items.reserve(count);
    // The element type is erased, so items are found by byte offset: with a stride of 4, item 3
    // starts at byte 12. The stride must be the element's sizeof.
    for (size_t i = 0; i < count; ++i) items.push_back(type.write(static_cast<const std::byte*>(first) + i * stride));
    return {std::move(items)};
}

void ReadItems(const Node& node, void* first, size_t count, size_t stride, const Field::Type& type, Reader& reader) {
    const Node::List& items = node.AsList();
    // The storage is already there and cannot grow. The vector codec sizes its list from the node
    // beforehand, so in practice this catches arrays of fixed length.
    if (items.size() != count) node.Fail(fmt::format("expected a list of {}", count));
    // Items are read in place, so when one fails, those before it have already been overwritten.
    for (size_t i = 0; i < count; ++i) type.read(items[i], static_cast<std::byte*>(first) + i * stride, reader);
}

}  // namespace cinder

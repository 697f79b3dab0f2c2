#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <typeinfo>

#include "engine/base/enum.h"
#include "engine/base/node.h"

// Lists a type's fields once, for the saved game, the tables and the templates alike. Put it in the public section:
//
//     CINDER_FIELDS(ID, _index, _stack);
//     CINDER_FIELDS_AFTER(UnitRecord, _infection);  // the base's fields come first
//
// Stored data uses the names as they stand. Authored data drops a leading underscore and ignores case.
// A field may be of any type that has a Codec.
#define CINDER_FIELDS(...)                                                            \
    void ListFields(::cinder::FieldList& fieldList) {                                 \
        static const auto fieldNames = ::cinder::FieldList::SplitNames(#__VA_ARGS__); \
        fieldList.Add(fieldNames, __VA_ARGS__);                                       \
    }                                                                                 \
    static_assert(true)

#define CINDER_FIELDS_AFTER(Base, ...)                                                \
    void ListFields(::cinder::FieldList& fieldList) {                                 \
        static const auto fieldNames = ::cinder::FieldList::SplitNames(#__VA_ARGS__); \
        Base::ListFields(fieldList);                                                  \
        fieldList.Add(fieldNames, __VA_ARGS__);                                       \
    }                                                                                 \
    static_assert(true)

namespace cinder {

class FieldList;
struct Field;

// What a codec knows about the document that it reads from.
class Reader {
public:
    enum class Source {
        Stored,    // written by the game, perhaps another version of it: exact keys, unknown ones passed over
        Authored,  // written by hand: a key that names no field is a slip worth reporting
        Template,  // authored, and every asset that it names must exist
    };

    explicit Reader(Source source) : _source(source) {}
    virtual ~Reader() = default;

    Source GetSource() const { return _source; }
    void ReadFields(const Node& node, const FieldList& fields);
    void ReadField(const Node::Entry& entry, const FieldList& fields);
    // Into the field that the entry's key has already been found to name.
    void ReadField(const Node::Entry& entry, const Field& field);

private:
    Source _source;
};

// How a type is read from a node and, if it is ever stored, written to one:
//
//     static void Read(const Node&, T&, Reader&);
//     static Node Write(const T&);
template <class T>
struct Codec;

// One field of one object, with its type erased.
struct Field {
    struct Type {
        const std::type_info& id;
        void (*read)(const Node&, void*, Reader&);
        Node (*write)(const void*);
        // A copy of the value kept apart, and its assignment to a field: null where the type cannot be copied, or
        // names objects of an instance.
        std::shared_ptr<const void> (*keep)(const void*);
        void (*assign)(const void* kept, void* field);
    };

    std::string_view name;
    void* address;
    const Type* type;

    template <class T>
    T* As() const {
        return type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

// Whether a value of this type names objects of one instance of a template, so that it is not copied into another:
// a handler, or a type that says so with a member `NAMES_INSTANCE`, such as a link.
template <class T>
inline constexpr bool NAMES_INSTANCE = requires {
    T::NAMES_INSTANCE;
};
template <>
inline constexpr bool NAMES_INSTANCE<std::function<void()>> = true;
template <class T>
inline constexpr bool NAMES_INSTANCE<std::vector<T>> = NAMES_INSTANCE<T>;
template <class T, size_t N>
inline constexpr bool NAMES_INSTANCE<std::array<T, N>> = NAMES_INSTANCE<T>;

template <class T>
inline constexpr bool IS_COPYABLE_FIELD = std::copyable<T> && !NAMES_INSTANCE<T>;

template <class T>
constexpr auto KeeperOf() -> std::shared_ptr<const void> (*)(const void*) {
    if constexpr (IS_COPYABLE_FIELD<T>) {
        return [](const void* field) -> std::shared_ptr<const void> {
            return std::make_shared<const T>(*static_cast<const T*>(field));
        };
    } else {
        return nullptr;
    }
}

template <class T>
constexpr auto AssignerOf() -> void (*)(const void*, void*) {
    if constexpr (IS_COPYABLE_FIELD<T>) {
        return [](const void* kept, void* field) { *static_cast<T*>(field) = *static_cast<const T*>(kept); };
    } else {
        return nullptr;
    }
}

template <class T>
inline constexpr Field::Type FIELD_TYPE{
    typeid(T),
    [](const Node& node, void* field, Reader& reader) { Codec<T>::Read(node, *static_cast<T*>(field), reader); },
    [](const void* field) -> Node {
        if constexpr (requires(const T& value) { Codec<T>::Write(value); }) {
            return Codec<T>::Write(*static_cast<const T*>(field));
        } else {
            return {};
        }
    },
    KeeperOf<T>(), AssignerOf<T>()};

class FieldList {
public:
    static std::vector<std::string_view> SplitNames(std::string_view list);

    template <class... T>
    void Add(std::span<const std::string_view> names, T&... fields) {
        const Field added[] = {{{}, &fields, &FIELD_TYPE<T>}...};
        Append(names, added);
    }

    const std::vector<Field>& All() const { return _fields; }
    const Field* FindStored(std::string_view key) const;
    const Field* FindAuthored(std::string_view key) const;
    Node Write() const;

private:
    void Append(std::span<const std::string_view> names, std::span<const Field> fields);

    std::vector<Field> _fields;
};

template <class T>
concept HasFields = requires(T& value, FieldList& fields) {
    value.ListFields(fields);
};

// Null reads as "left out", like a missing key.
template <HasFields T>
struct Codec<T> {
    static void Read(const Node& node, T& value, Reader& reader) { reader.ReadFields(node, FieldsOf(value)); }
    static Node Write(const T& value) { return FieldsOf(const_cast<T&>(value)).Write(); }

    static FieldList FieldsOf(T& value) {
        FieldList fields;
        value.ListFields(fields);
        return fields;
    }
};

template <>
struct Codec<bool> {
    static void Read(const Node& node, bool& value, Reader&);
    static Node Write(bool value);
};

template <>
struct Codec<int> {
    static void Read(const Node& node, int& value, Reader&);
    static Node Write(int value);
};

template <>
struct Codec<int64_t> {
    static void Read(const Node& node, int64_t& value, Reader&);
    static Node Write(int64_t value);
};

template <>
struct Codec<float> {
    static void Read(const Node& node, float& value, Reader&);
    static Node Write(float value);
};

// Null reads as the empty text.
template <>
struct Codec<std::string> {
    static void Read(const Node& node, std::string& value, Reader&);
    static Node Write(const std::string& value);
};

// Stored data holds the value, and may hold one that no member has; authored data holds a member's name.
int ReadEnum(const Node& node, const EnumTable& table, const Reader& reader);

template <NamedEnum E>
struct Codec<E> {
    static void Read(const Node& node, E& value, Reader& reader) {
        value = static_cast<E>(ReadEnum(node, TableOf(value), reader));
    }
    static Node Write(E value) { return Codec<int>::Write(ToInt(value)); }
};

// The list forms of the containers below, kept out of line because every record would otherwise compile them anew.
Node WriteItems(const void* first, size_t count, size_t stride, const Field::Type& type);
void ReadItems(const Node& node, void* first, size_t count, size_t stride, const Field::Type& type, Reader& reader);

// Null reads as the empty list.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& list, Reader& reader) {
        list = std::vector<T>(node.IsNull() ? 0 : node.AsList().size());
        if (!list.empty()) ReadItems(node, list.data(), list.size(), sizeof(T), FIELD_TYPE<T>, reader);
    }
    static Node Write(const std::vector<T>& list) {
        return WriteItems(list.data(), list.size(), sizeof(T), FIELD_TYPE<T>);
    }
};

// A list of any other length is an error.
template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Node& node, std::array<T, N>& array, Reader& reader) {
        ReadItems(node, array.data(), N, sizeof(T), FIELD_TYPE<T>, reader);
    }
    static Node Write(const std::array<T, N>& array) { return WriteItems(array.data(), N, sizeof(T), FIELD_TYPE<T>); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, Reader& reader) {
        value.reset();
        if (!node.IsNull()) Codec<T>::Read(node, value.emplace(), reader);
    }
    static Node Write(const std::optional<T>& value) { return value ? FIELD_TYPE<T>.write(&*value) : Node(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Node& node, std::shared_ptr<T>& value, Reader& reader) {
        value = node.IsNull() ? nullptr : std::make_shared<T>();
        if (value) Codec<T>::Read(node, *value, reader);
    }
    static Node Write(const std::shared_ptr<T>& value) { return value ? FIELD_TYPE<T>.write(value.get()) : Node(); }
};

}  // namespace cinder

#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration whose member names are known at run time:
//
//     CINDER_ENUM(DirectionCode, None = -1, North = 0, East, South, West);
//
// Values are whole-number literals. Inside a class use CINDER_NESTED_ENUM.
#define CINDER_ENUM(Name, ...) CINDER_DECLARE_ENUM(inline, Name, __VA_ARGS__)
#define CINDER_NESTED_ENUM(Name, ...) CINDER_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define CINDER_DECLARE_ENUM(linkage, Name, ...)                         \
    enum class Name : int { __VA_ARGS__ };                              \
    [[maybe_unused]] linkage const ::cinder::EnumTable& TableOf(Name) { \
        static const ::cinder::EnumTable table(#Name, #__VA_ARGS__);    \
        return table;                                                   \
    }                                                                   \
    static_assert(true)

namespace cinder {

// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(int value) const;
    const Member* Find(std::string_view name) const;
    // A value that no member has is written as its number.
    std::string NameOf(int value) const;
    // Takes a member's name, or any whole number.
    std::optional<int> Parse(std::string_view text) const;

private:
    std::string_view _typeName;
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    TableOf(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
std::string NameOf(E value) {
    return TableOf(value).NameOf(ToInt(value));
}

template <NamedEnum E>
bool IsMember(E value) {
    return TableOf(value).Find(ToInt(value)) != nullptr;
}

// Takes a member's name, or any whole number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> value = TableOf(E{}).Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> MembersOf() {
    std::vector<E> members;
    for (const EnumTable::Member& member : TableOf(E{}).Members()) members.push_back(static_cast<E>(member.value));
    return members;
}

}  // namespace cinder

// "{}" formats a member as its name.
template <cinder::NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", cinder::NameOf(value));
    }
};

/*
 * Rebuilds an enumeration's names and values from the text of its declaration, then answers
 * lookups in either direction by linear search. The names are views into that text, so it must
 * outlive the table; the macros pass string literals.
 */
#include "engine/base/enum.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace cinder {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : _typeName(typeName) {
    // Counts as the language does: "None = -1, North = 0, East" gives -1, 0 and 1.
    int value = 0;
    for (const std::string_view member : SplitViews(declaration, ",")) {
        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) value = ParseInt(member.substr(equals + 1)).value();
        const std::string_view name = Trim(member.substr(0, equals));
        // An empty piece, as after a trailing comma, uses up no value.
        if (!name.empty()) _members.push_back({name, value++});
    }
}

const EnumTable::Member* EnumTable::Find(int value) const {
    // Where two members share a value, the one declared first gives the name.
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view text) const {
    const Member* member = Find(Trim(text));
    // Names are tried first; a number is accepted even if no member has it.
    return member ? member->value : ParseInt(text);
}

}  // namespace cinder

/*
 * Spoils text, sheets and documents in ways drawn from the dice, so that the same input and dice
 * give the same damage. MangleSheet works on cells and turns to MangleBytes when there is no table
 * to speak of. MangleDocument lists every place in the tree, grouped by path, picks a group and
 * then a place in it, and puts in a value that is usually of the same type.
 */
#include "support/soak/mangle.h"

#include <fmt/format.h>

#include <climits>
#include <map>

#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace cinder {
namespace {

constexpr int64_t ODD_NUMBERS[] = {0, 1, 2, 3, 4, 5, -1, -2, 12, 21, 30, 40, 90, 91, 1000, 1'000'000};
constexpr const char* ODD_TEXTS[] = {"",    " ",     "Nonsense", "TRUE", "FALSE",          "0.5", "-0.5", "1e38", "NaN",
                                     "{0}", "{9} {", "<R>",      "<c>",  "</color><size=", "雪",  "../x"};

// Keeps the container and an index, because a value alone could not be removed. A removal shifts
// the later indices of that container, so the places have to be collected again for each change.
struct Place {
    Node* parent;
    size_t index;

    Node& Value() const { return parent->IsMap() ? parent->AsMap()[index].value : parent->AsList()[index]; }
    void Remove() const {
        if (parent->IsMap()) {
            parent->AsMap().erase(parent->AsMap().begin() + index);
        } else {
            parent->AsList().erase(parent->AsList().begin() + index);
        }
    }
};

// By path, with the indices of lists left out.
using Places = std::map<std::string, std::vector<Place>>;

// For {"cards": [{"id": 1}, {"id": 2}]} it gives ".cards" one place, and ".cards[]" and
// ".cards[].id" two each. Anything but a map or a list counts as having no children, which ends
// the recursion.
void CollectPlaces(Node& node, const std::string& path, Places& places) {
    const size_t count = node.IsMap() ? node.AsMap().size() : node.IsList() ? node.AsList().size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const std::string below = path + (node.IsMap() ? "." + node.AsMap()[i].key : "[]");
        const Place place{&node, i};
        places[below].push_back(place);
        CollectPlaces(place.Value(), below, places);
    }
}

int64_t OddNumber(TrialDice& dice) {
    // One time in three it is a limit of int, where one step further would overflow.
    if (dice.OneIn(3)) return dice.OneIn(2) ? INT_MAX : INT_MIN;
    return dice.Pick(ODD_NUMBERS);
}

// Of the same type, so that it gets past the reading and meets the check.
Node OddValueLike(Node value, TrialDice& dice) {
    if (std::holds_alternative<bool>(value.Get())) return Node(!value.AsBool());
    if (std::holds_alternative<float>(value.Get())) return Node(dice.Pick(std::array{-1.f, 0.f, 99.f, 3e38f, -3e38f}));
    if (value.IsText()) return Node(std::string(dice.Pick(ODD_TEXTS)));
    if (value.IsMap()) return Node(Node::Map());
    // What is none of the types tested so far and no list either gets a whole number.
    if (!value.IsList()) return Node(OddNumber(dice));

    Node::List& list = value.AsList();
    // An empty list has no entry to repeat, so it gets one that is an empty node or an empty map.
    if (list.empty()) return Node(Node::List(1, dice.OneIn(2) ? Node() : Node(Node::Map())));
    const Node entry = dice.Pick(list);
    // One time in three the list is emptied. Otherwise it gains 1 to 20 copies of one of its own
    // entries, so a list of 5 ends with 6 to 25.
    list.resize(dice.OneIn(3) ? 0 : list.size() + 1 + dice.Below(20), entry);
    return value;
}

std::string OddCell(TrialDice& dice) {
    return fmt::format("\"{}\"", dice.OneIn(2) ? std::to_string(OddNumber(dice)) : dice.Pick(ODD_TEXTS));
}

}  // namespace

std::string MangleBytes(std::string text, TrialDice& dice) {
    // The start may also be the very end, which erase, insert and replace all accept. An empty
    // text therefore works too.
    const size_t start = dice.Below(text.size() + 1);
    const size_t length = 1 + dice.Below(20);
    switch (dice.Below(4)) {
        case 0: return text.erase(start);
        case 1: return text.erase(start, length);
        case 2: return text.insert(start, text.substr(start, length));
        // Near the end fewer bytes are taken out than are put in: with 3 left and a length of 10,
        // the text grows by 7.
        default: return text.replace(start, length, length, static_cast<char>(dice.Below(256)));
    }
}

std::string MangleSheet(const std::string& sheet, TrialDice& dice) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(Trim(sheet), "\n")) rows.push_back(Split(line, ","));
    // Without a header and at least one row there are no cells to choose. One sound sheet in ten
    // is treated as bytes as well.
    if (rows.size() < 2 || rows[0].empty() || dice.OneIn(10)) return MangleBytes(sheet, dice);

    const size_t column = dice.Below(rows[0].size());
    const size_t row = dice.Below(rows.size());
    const std::vector<std::string> other = dice.Pick(rows);
    // One time in four the value comes from the same column of some row, perhaps the header, so
    // that it looks plausible but is out of place.
    const std::string cell = column < other.size() && dice.OneIn(4) ? other[column] : OddCell(dice);
    const auto overwrite = [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i) {
            // A row may be shorter than the header that the column was chosen from.
            if (column < rows[i].size()) rows[i][column] = cell;
        }
    };
    switch (dice.Below(8)) {
        case 0: overwrite(row, row + 1); break;
        case 1: overwrite(0, 1); break;
        // Drops all that follows the chosen row. Row 0 leaves the header alone.
        case 2: rows.resize(row + 1); break;
        case 3: rows[row] = other; break;
        // A whole column, since a short game is unlikely to meet any one row.
        default: overwrite(1, rows.size()); break;
    }

    std::string mangled;
    for (const auto& cells : rows) mangled += fmt::format("{}\n", fmt::join(cells, ","));
    return mangled;
}

std::string MangleDocument(Node& document, TrialDice& dice) {
    Places places;
    CollectPlaces(document, "", places);
    if (places.empty()) return "nothing";
    // The map is sorted by path, so the same draw finds the same group each time.
    const auto& [path, alike] = *std::next(places.begin(), dice.Below(places.size()));
    const Place place = dice.Pick(alike);
    switch (dice.Below(8)) {
        // The path is a key of the collection and not part of the document, so it outlives the
        // removal.
        case 0: place.Remove(); return path + " removed";
        case 1: place.Value() = Node(); break;
        case 2: place.Value() = Node(dice.Pick(alike).Value()); break;
        default: place.Value() = OddValueLike(place.Value(), dice); break;
    }
    // Every cell, card or item alike, since a short game is unlikely to meet any one of them.
    const bool isEverywhere = dice.OneIn(2);
    if (isEverywhere) {
        // Copied first, since the loop also writes to the place it came from. A nested place has a
        // longer path, so none of these lies within another and each stays valid while the rest
        // are written.
        const Node value = place.Value();
        for (const Place& other : alike) other.Value() = value;
    }
    return fmt::format("{}{} = {:.40}", isEverywhere ? "every " : "", path, WriteJson(place.Value()));
}

}  // namespace cinder

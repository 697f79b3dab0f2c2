#pragma once

#include "engine/base/color.h"

// Texts are UTF-8 and may hold <color=name>, <color=#RRGGBB> and </color>, which nest, and <lt> for a "<" that starts
// no tag. Anything else in angle brackets is ordinary text, and a byte that is no UTF-8 reads as the replacement
// character. A "unit" is a UTF-16 code unit of
// the text as written, tags included.
namespace cinder {

struct Letter {
    char32_t code;
    std::optional<Color> color;
    int endUnit;  // how many units of the text it takes to include this letter
};

std::vector<Letter> ParseRichText(std::string_view text);
// The same with no tags.
std::vector<Letter> ParsePlainText(std::string_view text);

std::string StripTags(std::string_view text);
// Text from outside the game (a server's answer, something a player typed) shows as it is, tags and all, when it goes
// into a rich text through this.
std::string EscapeRichText(std::string_view text);
int CountUnits(std::string_view text);
// The longest start of the text within `units` that ends neither inside a character nor inside a tag.
std::string_view FirstUnits(std::string_view text, int units);

std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codes);

}  // namespace cinder

/*
 * Splits a UTF-8 text into letters, each with the colour in force and the number of UTF-16 units
 * up to its end. One loop, Parse, is driven by either of two readers, one that knows the tags and
 * one that takes every character as it stands, so both kinds of text are counted alike. FirstUnits
 * walks the same tokens without building letters. The other functions build on these passes or
 * convert between code points and UTF-8.
 */
#include "engine/ui/rich_text.h"

#include <utf8.h>

#include <iterator>

#include "engine/base/strings.h"

namespace cinder {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr std::string_view OPENING = "<color=";
constexpr std::string_view CLOSING = "</color>";
constexpr std::string_view LESS_THAN = "<lt>";

// A character or a tag: the pieces between which a text may be cut.
struct Token {
    enum class Kind { Letter, Opening, Closing };

    Kind kind;
    size_t bytes;
    int units;
    char32_t code = 0;
    Color color;
};

// Needs a text that is not empty. It takes at least one byte, so the callers' loops end, and a bad
// byte is taken alone so that reading resumes right behind it.
Token ReadLetter(std::string_view text) {
    // The library reports a bad sequence by throwing, so look before reading.
    const std::string_view head = text.substr(0, 4);
    // Four bytes hold the longest UTF-8 sequence. The cut may split a later character, but only a
    // fault at the very start counts here.
    if (utf8::find_invalid(head.begin(), head.end()) == head.begin()) return {Token::Kind::Letter, 1, 1, REPLACEMENT};
    auto next = head.begin();
    const char32_t code = utf8::unchecked::next(next);
    return {Token::Kind::Letter, static_cast<size_t>(next - head.begin()), code > 0xFFFF ? 2 : 1, code};
}

Token ReadToken(std::string_view text) {
    if (text.starts_with(LESS_THAN)) {
        // One letter, yet four units, since units count the text as written.
        return {Token::Kind::Letter, LESS_THAN.size(), static_cast<int>(LESS_THAN.size()), U'<'};
    }
    if (text.starts_with(CLOSING)) return {Token::Kind::Closing, CLOSING.size(), static_cast<int>(CLOSING.size())};
    // A colour's name holds no "<", so the search stops at the next tag. Each byte is then read by one tag at most,
    // and a text of many unclosed tags is parsed in time linear in its length.
    const size_t end = text.starts_with(OPENING) ? text.find_first_of("<>", 1) : std::string_view::npos;
    if (end != std::string_view::npos && text[end] == '>') {
        // For <color=#FF0000>, end is 14 and the name is the 7 bytes from 7 on. A name that is no
        // colour falls through, and its "<" is read as a letter.
        if (const std::optional<Color> color = ParseColor(text.substr(OPENING.size(), end - OPENING.size()))) {
            return {Token::Kind::Opening, end + 1, static_cast<int>(end + 1), 0, *color};
        }
    }
    return ReadLetter(text);
}

// A closing tag with nothing open adds its units and changes no colour; a colour left open lasts
// to the end of the text.
std::vector<Letter> Parse(std::string_view text, Token (*read)(std::string_view)) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    int units = 0;
    while (!text.empty()) {
        const Token token = read(text);
        text.remove_prefix(token.bytes);
        units += token.units;
        if (token.kind == Token::Kind::Letter) {
            // The units include the tags before the letter: in <color=#FF0000>A</color>B, A ends
            // at 16 and B at 25.
            letters.push_back({token.code, colors.empty() ? std::nullopt : std::optional(colors.back()), units});
        } else if (token.kind == Token::Kind::Opening) {
            colors.push_back(token.color);
        } else if (!colors.empty()) {
            colors.pop_back();
        }
    }
    return letters;
}

std::u32string CodesOf(const std::vector<Letter>& letters) {
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    return codes;
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text) {
    return Parse(text, ReadToken);
}

std::vector<Letter> ParsePlainText(std::string_view text) {
    return Parse(text, ReadLetter);
}

std::string StripTags(std::string_view text) {
    return ToUtf8(CodesOf(ParseRichText(text)));
}

std::string EscapeRichText(std::string_view text) {
    // Every tag starts with "<", so this is enough even for <lt>, which becomes <lt>lt> and reads
    // back as it was.
    return ReplaceAll(text, "<", LESS_THAN);
}

int CountUnits(std::string_view text) {
    // Read as plain text, because the last letter of a rich one would leave out the tags behind
    // it.
    return text.empty() ? 0 : ParsePlainText(text).back().endUnit;
}

std::string_view FirstUnits(std::string_view text, int units) {
    size_t bytes = 0;
    while (bytes < text.size()) {
        const Token token = ReadToken(text.substr(bytes));
        // The first token that does not fit ends the walk, even if a shorter one follows. With 2
        // units, "a" and an emoji give only "a", as the emoji needs 2 and 1 is left.
        if (token.units > units) break;
        units -= token.units;
        bytes += token.bytes;
    }
    return text.substr(0, bytes);
}

std::u32string ToCodePoints(std::string_view text) {
    return CodesOf(ParsePlainText(text));
}

std::string ToUtf8(std::u32string_view codes) {
    std::string text;
    utf8::utf32to8(codes.begin(), codes.end(), std::back_inserter(text));
    return text;
}

}  // namespace cinder

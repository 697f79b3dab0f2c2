// Rich and plain text laid out into lines, through the layout's public interface alone. The first byte chooses the
// width, the second the size and whether the text is rich; the rest is the text, which need not be UTF-8.
#include <algorithm>

#include "engine/ui/text_layout.h"
#include "fuzz/fuzz.h"

namespace cinder {
namespace {

bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

// The lines follow one another without a gap or an overlap, from the first letter to the last.
void CheckCoverage(const std::vector<Letter>& letters, const TextLayout& layout) {
    fuzz::Require(!layout.lines.empty(), "a layout has a line");
    size_t next = 0;
    for (const TextLayout::Line& line : layout.lines) {
        fuzz::Require(line.begin == next && line.begin <= line.end, "each line begins where the one before ended");
        for (size_t i = line.begin; i + 1 < line.end; ++i) {
            fuzz::Require(letters[i].code != U'\n', "a line feed ends its line");
        }
        next = line.end;
    }
    fuzz::Require(next == letters.size(), "the lines cover the whole text");
    for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        fuzz::Require(layout.lines[i].end > layout.lines[i].begin, "only the last line may be empty");
    }
}

// A line is as wide as its room, unless a single letter is wider than that.
void CheckWidths(const std::vector<Letter>& letters, const TextLayout& layout, float width) {
    float widest = 0;
    for (const TextLayout::Line& line : layout.lines) {
        widest = std::max(widest, line.width);
        const auto visible = std::count_if(letters.begin() + static_cast<ptrdiff_t>(line.begin),
                                           letters.begin() + static_cast<ptrdiff_t>(line.end),
                                           [](const Letter& letter) { return !IsBlank(letter.code); });
        fuzz::Require(line.width <= width + 0.1f || visible == 1, "a line that is too wide holds one letter");
        fuzz::Require(line.width >= 0, "a line has a width");
    }
    fuzz::Require(layout.size.x == widest, "the text is as wide as its widest line");
}

// Text from outside, escaped, shows every letter that it holds and no tag.
void CheckEscape(std::string_view text) {
    const std::vector<Letter> plain = ParsePlainText(text);
    const std::vector<Letter> escaped = ParseRichText(EscapeRichText(text));
    fuzz::Require(std::ranges::equal(plain, escaped, {}, &Letter::code, &Letter::code), "escaped text shows as it is");
}

}  // namespace
}  // namespace cinder

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const float width = static_cast<float>(data[0]) * 8;
    const float fontSize = static_cast<float>(data[1] % 64 + 8);
    const bool isRich = data[1] >= 128;
    const std::string_view text = cinder::fuzz::Text(data + 2, size - 2);

    const std::vector<cinder::Letter> letters = isRich ? cinder::ParseRichText(text) : cinder::ParsePlainText(text);
    const cinder::TextLayout layout = cinder::LayOutText(letters, fontSize, 1.2f, width);
    cinder::CheckCoverage(letters, layout);
    cinder::CheckWidths(letters, layout, width);
    cinder::CheckEscape(text);
    return 0;
}

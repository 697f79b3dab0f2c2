#include "engine/ui/text_layout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/ui/font.h"

namespace cinder {
namespace {

// Room for the tallest and deepest letters of one line, as a multiple of the font's size.
constexpr float LINE_BOX = 1.2f;
// Forgives rounding, so that a text fits the width it was measured at.
constexpr float SLACK = 0.05f;
// The standard rules let these begin a line; Japanese typesetting does not.
constexpr std::u32string_view NEVER_FIRST = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー〜～…‥";

bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

// Japanese may break anywhere, but one letter and its full stop look lost on a last line of their own.
bool BeginsLoneEnding(const std::vector<utf32_t>& codes, size_t index) {
    const size_t end = index + 2;
    return end <= codes.size() && codes[end - 1] == U'。' && (end == codes.size() || codes[end] == U'\n');
}

// For each letter, whether a line may end after it.
std::vector<bool> FindBreaks(const std::vector<Letter>& letters) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    for (const Letter& letter : letters) codes.push_back(letter.code);
    std::vector<char> verdicts(codes.size());
    if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "", verdicts.data());

    std::vector<bool> breaks(codes.size());
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        const bool staysWithNext = !IsBlank(codes[i]) && (NEVER_FIRST.find(codes[i + 1]) != std::u32string_view::npos ||
                                                          BeginsLoneEnding(codes, i + 1));
        breaks[i] = verdicts[i] <= LINEBREAK_ALLOWBREAK && !staysWithNext;
    }
    return breaks;
}

// The longest line from `begin`, with the line feed that ends it. It takes one letter even if that does not fit.
TextLayout::Line TakeLine(const std::vector<Letter>& letters, const std::vector<bool>& breaks, size_t begin,
                          float fontSize, float width) {
    TextLayout::Line line{begin, begin, 0};
    TextLayout::Line toLastBreak = line;
    float pen = 0;
    while (line.end < letters.size()) {
        const char32_t code = letters[line.end].code;
        pen += GlyphAdvance(code) * fontSize;
        if (!IsBlank(code)) {
            if (pen > width + SLACK && line.end > begin) return toLastBreak.end > begin ? toLastBreak : line;
            line.width = pen;
        }
        if (breaks[line.end++]) toLastBreak = line;
        if (code == U'\n') break;
    }
    return line;
}

}  // namespace

TextLayout LayOutText(const std::vector<Letter>& letters, float fontSize, float lineSpacing, float width) {
    const std::vector<bool> breaks = FindBreaks(letters);
    TextLayout layout{.fontSize = fontSize, .lineHeight = fontSize * lineSpacing};
    for (size_t begin = 0; begin < letters.size();) {
        const TextLayout::Line& line = layout.lines.emplace_back(TakeLine(letters, breaks, begin, fontSize, width));
        layout.size.x = std::max(layout.size.x, line.width);
        layout.splitsWord |= line.end < letters.size() && !breaks[line.end - 1];
        begin = line.end;
    }
    if (letters.empty() || letters.back().code == U'\n') layout.lines.push_back({letters.size(), letters.size(), 0});
    layout.size.y = static_cast<float>(layout.lines.size() - 1) * layout.lineHeight + fontSize * LINE_BOX;
    return layout;
}

}  // namespace cinder

/*
 * Lays a text out on demand and draws it from the kept result. Measuring, placing the caret and
 * painting all go through LayoutIn, which works again only when the room or a setting differs;
 * SetText clears _laidOutFor, so that the letters and breaks are found anew too. LineStart and
 * PaintLetters read _layout as it stands, so LayoutIn must have run for the same rectangle before
 * them.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/font.h"
#include "engine/ui/geometry.h"
#include "engine/ui/painter.h"

namespace cinder {
namespace {

constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
constexpr float SHRINK_STEP = 2;
// From the middle of a line down to its baseline, as a share of the font's size.
constexpr float BASELINE_DROP = 0.37f;

bool Fits(const TextLayout& layout, Vec2 room) {
    return layout.size.x <= room.x + 1 && layout.size.y <= room.y + 1;
}

}  // namespace

void Text::SetText(std::string text) {
    // Done before the early return, so that setting the same text again still ends a partial
    // showing.
    _shownUnits = std::numeric_limits<int>::max();
    if (text == _text) return;
    _text = std::move(text);
    _laidOutFor.reset();
}

std::string Text::ShownText() const {
    std::u32string shown;
    for (const Letter& letter : Parse()) {
        if (letter.endUnit <= _shownUnits) shown += letter.code;
    }
    return ToUtf8(shown);
}

std::vector<Letter> Text::Parse() const {
    return _isRich ? ParseRichText(_text) : ParsePlainText(_text);
}

// The result refers to _layout, so a later call with another room changes what the caller holds.
const TextLayout& Text::LayoutIn(Vec2 rectSize) {
    // A side without length sets no bound, so a bare point will do for a short label.
    const Vec2 room(FitWidth || rectSize.x <= 0 ? UNBOUNDED : rectSize.x,
                    FitHeight || rectSize.y <= 0 ? UNBOUNDED : rectSize.y);
    const Constraints constraints{room, Size, MinSize, LineSpacing, Wrap};
    if (_laidOutFor == constraints) return _layout;
    // Letters and breaks depend on the text alone, so a new room or size reuses them.
    if (!_laidOutFor) {
        _letters = Parse();
        _breaks = FindLineBreaks(_letters);
    }
    _laidOutFor = constraints;

    // Without a MinSize the loop makes a single pass at Size. With Size 36 and MinSize 31 it tries
    // 36, 34, 32 and 31, the last step being cut short to end exactly on the smallest.
    const float smallest = MinSize > 0 ? std::min(MinSize, Size) : Size;
    const float width = Wrap ? room.x : UNBOUNDED;
    for (float size = Size;; size = std::max(size - SHRINK_STEP, smallest)) {
        _layout = LayOutText(_letters, _breaks, size, LineSpacing, width);
        // Phrases read better, but not at the price of a smaller size.
        if (!Fits(_layout, room) || _layout.splitsWord) {
            TextLayout fewer = LayOutText(_letters, _breaks, size, LineSpacing, width, LineChoice::FewestLines);
            if (fewer.lines.size() < _layout.lines.size()) _layout = std::move(fewer);
        }
        // A word split across lines also asks for a smaller size. The smallest is taken whether it
        // fits or not.
        if (size <= smallest || (Fits(_layout, room) && !_layout.splitsWord)) return _layout;
    }
}

Vec2 Text::PreferredSize() {
    return LayoutIn(RectSize(GetObject())).size;
}

bool Text::Overflows() {
    const TextLayout& layout = LayoutIn(RectSize(GetObject()));
    // An empty text still has the height of one line, so it is ruled out before a low rectangle
    // could count as overflowed.
    return !_letters.empty() && !Fits(layout, _laidOutFor->room);
}

const TextLayout& Text::Layout() {
    return LayoutIn(RectSize(GetObject()));
}

const std::vector<Letter>& Text::Letters() {
    LayoutIn(RectSize(GetObject()));
    return _letters;
}

void Text::FitObject() {
    Object& object = GetObject();
    if ((!FitWidth && !FitHeight) || !object.Parent()) return;
    const Vec2 parentSize = SizeOf(*object.Parent());
    // LayoutIn sets no bound on a side that is to be fitted, so the object's old length there does
    // not limit the new one.
    const Vec2 needed = LayoutIn(SizeWithin(object, parentSize)).size;
    if (FitWidth) SetLength(object, 0, needed.x, parentSize);
    if (FitHeight) SetLength(object, 1, needed.y, parentSize);
}

// The middle of the line's left edge.
Vec2 Text::LineStart(const Rect& rect, size_t line) const {
    const Vec2 spare = rect.Size() - Vec2(_layout.lines[line].width, _layout.size.y);
    // The alignment counts 0, 1 or 2 halves of the spare room. Spare room is negative when the
    // text is too large, so a centred text spills out equally on both sides.
    const float top = rect.max.y - spare.y * static_cast<float>(ToInt(VerticalAlign)) / 2;
    // Of three lines, the first is 1 above the middle, the second 0 and the third -1.
    const float linesAboveMiddle = static_cast<float>(_layout.lines.size() - 1) / 2 - static_cast<float>(line);
    return {rect.min.x + spare.x * static_cast<float>(ToInt(Align)) / 2,
            top - _layout.size.y / 2 + linesAboveMiddle * _layout.lineHeight};
}

Vec2 Text::CaretPosition(size_t letter) {
    const Rect rect = Placement::Find(GetObject()).rect;
    const std::vector<TextLayout::Line>& lines = LayoutIn(rect.Size()).lines;
    // A line's end is one past its last letter, so that index belongs to the next line. An index
    // at or past the text's end stays on the last line, which is an empty one after a final line
    // feed.
    size_t line = 0;
    while (line + 1 < lines.size() && letter >= lines[line].end) ++line;

    Vec2 caret = LineStart(rect, line);
    for (size_t i = lines[line].begin; i < std::min(letter, lines[line].end); ++i) {
        caret.x += GlyphAdvance(_letters[i].code) * _layout.fontSize;
    }
    return caret;
}

void Text::Paint(Painter& painter, const Rect& rect) {
    if (_text.empty()) return;
    LayoutIn(rect.Size());
    // All outlines go first, so that none bites into the letter before it.
    if (Outline > 0) PaintLetters(painter, rect, Outline);
    PaintLetters(painter, rect, 0);
}

void Text::PaintLetters(Painter& painter, const Rect& rect, float outline) const {
    const float size = _layout.fontSize;
    for (size_t index = 0; index < _layout.lines.size(); ++index) {
        const TextLayout::Line& line = _layout.lines[index];
        const Vec2 start = LineStart(rect, index);
        // The box is a font size larger on each side than the line's middle axis, to take in the
        // glyphs' height and overhang.
        if (!painter.Shows({start - size, start + Vec2(line.width, 0) + size})) continue;

        Vec2 pen = painter.Snap(start - Vec2(0, size * BASELINE_DROP));
        // endUnit never falls from letter to letter, so the first hidden one ends the line. The
        // start comes from the full width, so letters do not shift as more appear.
        for (size_t i = line.begin; i < line.end && _letters[i].endUnit <= _shownUnits; ++i) {
            const Letter& letter = _letters[i];
            // Color's alpha is taken out here because the next line applies it to every ink,
            // outlines and tagged letters included; otherwise it would count twice.
            const cinder::Color ink = outline > 0 ? OutlineColor : letter.color.value_or(Color.WithAlpha(1));
            painter.DrawGlyph(letter.code, pen, size, outline, ink.WithAlpha(ink.a * Color.a));
            pen.x += GlyphAdvance(letter.code) * size;
        }
    }
}

}  // namespace cinder

#pragma once

#include <limits>

#include "engine/scene/listed.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace cinder {

CINDER_ENUM(TextAlign, Left, Center, Right);
CINDER_ENUM(VerticalAlign, Top, Middle, Bottom);

// Text in its object's rectangle, with the colour tags of rich_text.h. It is laid out only when it is drawn or
// measured after a change, so setting it is cheap.
class Text final : public Graphic, public Listed<Text> {
public:
    Text() : Listed(this) {}
    CINDER_FIELDS(_text, Color, Size, MinSize, Align, VerticalAlign, Wrap, LineSpacing, Outline, OutlineColor, FitWidth,
                  FitHeight, _isRich);

    const std::string& GetText() const { return _text; }
    // Shows all of it.
    void SetText(std::string text);

    // For typewriters: the lines stay those of the whole text, but only what lies within its first `units` is drawn.
    void ShowFirstUnits(int units) { _shownUnits = units; }
    // What a player can read: the part that is drawn, without its tags.
    std::string ShownText() const;

    // The room that the text takes at the rectangle's present width, after any shrinking.
    Vec2 PreferredSize();
    float PreferredHeight() { return PreferredSize().y; }
    // Whether it spills out of its rectangle even at its smallest size.
    bool Overflows();
    // The lines and the size that it is drawn at in its rectangle, after any shrinking.
    const TextLayout& Layout();
    // Its letters without their tags, which the layout's lines count.
    const std::vector<Letter>& Letters();
    // The middle of the left edge of that letter, or of the text's end, from the object's pivot.
    Vec2 CaretPosition(size_t letter);

    // Applies FitWidth and FitHeight; part of the canvas's layout.
    void FitObject();
    void Paint(Painter& painter, const Rect& rect) override;

    float Size = 36;
    // Above 0, the text shrinks as far as this to fit its rectangle.
    float MinSize = 0;
    TextAlign Align = TextAlign::Center;
    cinder::VerticalAlign VerticalAlign = cinder::VerticalAlign::Middle;
    bool Wrap = true;
    // From one baseline to the next, as a multiple of the size.
    float LineSpacing = 1.35f;
    float Outline = 0;
    cinder::Color OutlineColor = cinder::Color::Black();
    // The object takes the text's width (and so never wraps) or its height.
    bool FitWidth = false;
    bool FitHeight = false;

private:
    // All that a layout depends on apart from the letters.
    struct Constraints {
        Vec2 room;
        float size, minSize, lineSpacing;
        bool wraps;

        bool operator==(const Constraints&) const = default;
    };

    std::vector<Letter> Parse() const;
    const TextLayout& LayoutIn(Vec2 rectSize);
    Vec2 LineStart(const Rect& rect, size_t line) const;
    void PaintLetters(Painter& painter, const Rect& rect, float outline) const;

    std::string _text;
    bool _isRich = true;
    int _shownUnits = std::numeric_limits<int>::max();

    std::vector<Letter> _letters;
    std::vector<LineBreak> _breaks;
    TextLayout _layout;
    std::optional<Constraints> _laidOutFor;
};

}  // namespace cinder

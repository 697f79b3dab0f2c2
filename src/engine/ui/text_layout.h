#pragma once

#include "engine/base/vectors.h"
#include "engine/ui/rich_text.h"

namespace cinder {

// A text broken into lines. Lengths are in canvas units.
struct TextLayout {
    struct Line {
        size_t begin;  // indices of letters
        size_t end;
        float width;  // without the spaces at its end
    };

    std::vector<Line> lines;  // at least one
    float fontSize = 0;
    float lineHeight = 0;  // from one baseline to the next
    Vec2 size{0};
    // A word was too long for a line and had to be cut.
    bool splitsWord = false;
};

// How well a line may end after a letter, from worst to best. A line ends at the best kind whose piece of text fits
// a whole line, so that a word, or in Japanese a word with the particles after it, is kept whole where it can be.
enum class LineBreak : uint8_t { Never, InsideWord, BetweenWords, BetweenPhrases };

// One for each letter. It depends on the letters alone, so a text that is laid out at several sizes needs it once.
std::vector<LineBreak> FindLineBreaks(const std::vector<Letter>& letters);

// Breaks at line feeds, and wherever English or Japanese allows it so that no line is wider than `width`.
TextLayout LayOutText(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, float fontSize,
                      float lineSpacing, float width);
TextLayout LayOutText(const std::vector<Letter>& letters, float fontSize, float lineSpacing, float width);

}  // namespace cinder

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
    // A word, or a number with its noun or counter, was too long for a line and had to be cut.
    bool splitsWord = false;
};

// How well a line may end after a letter, from worst to best. A line ends at a phrase where that fills it well, so
// that in Japanese a word keeps the particles after it; else between the words of a compound, or before a particle;
// else between a number and the noun or counter beside it; and inside a word only when the word is longer than a line.
enum class LineBreak : uint8_t { Never, InsideWord, InsideGroup, BeforeParticle, BetweenWords, BetweenPhrases };

// One for each letter. It depends on the letters alone, so a text that is laid out at several sizes needs it once.
std::vector<LineBreak> FindLineBreaks(const std::vector<Letter>& letters);
// What FindLineBreaks gives when the rules of breaking cannot be loaded: a line may end after any letter that may end
// one, and since no word is known, none is cut.
std::vector<LineBreak> FindLineBreaksAnywhere(const std::vector<Letter>& letters);

// Phrases lay a text out as it reads best; FewestLines breaks between any two words, for a text that would otherwise
// not fit its height.
enum class LineChoice : uint8_t { Phrases, FewestLines };

// Breaks at line feeds, and wherever English or Japanese allows it so that no line is wider than `width`.
TextLayout LayOutText(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, float fontSize,
                      float lineSpacing, float width, LineChoice choice = LineChoice::Phrases);
TextLayout LayOutText(const std::vector<Letter>& letters, float fontSize, float lineSpacing, float width);

}  // namespace cinder

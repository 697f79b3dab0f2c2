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

// Breaks at line feeds, and wherever English or Japanese allows it so that no line is wider than `width`.
TextLayout LayOutText(const std::vector<Letter>& letters, float fontSize, float lineSpacing, float width);

}  // namespace cinder

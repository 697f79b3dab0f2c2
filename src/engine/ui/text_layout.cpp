#include "engine/ui/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <optional>
#include <span>

#include "engine/base/log.h"
#include "engine/ui/font.h"

namespace cinder {
namespace {

// Room for the tallest and deepest letters of one line, as a multiple of the font's size.
constexpr float LINE_BOX = 1.2f;
// Forgives rounding, so that a text fits the width it was measured at.
constexpr float SLACK = 0.05f;
constexpr char32_t REPLACEMENT = 0xFFFD;
// A line that ends at a phrase but fills less than this share of its width leaves a gap that reads as a mistake, so
// it ends between two words of the next phrase instead, unless it ends a sentence or only the last line follows.
constexpr float WELL_FILLED = 2.0f / 3;
// Japanese typesetting starts no line with these, though the breaking rules would: the tildes and the ellipses.
constexpr std::u32string_view NEVER_FIRST = U"〜～…‥";

bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

// A letter that reached us without being checked may be no character at all.
UChar32 AsCharacter(char32_t code) {
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? REPLACEMENT : static_cast<UChar32>(code);
}

bool IsHiragana(char32_t code) {
    return (code >= U'\u3041' && code <= U'\u309F') || code == U'ー';
}

// The long-vowel and repetition marks are shared by scripts, but belong to the word that they end.
UScriptCode ScriptOf(char32_t code) {
    if (code == U'ー') return USCRIPT_KATAKANA;
    if (code == U'々') return USCRIPT_HAN;
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(AsCharacter(code), &status);
}

bool IsLetterOfNoun(char32_t code) {
    const UChar32 character = AsCharacter(code);
    return !IsHiragana(code) && (u_isalpha(character) || ScriptOf(code) == USCRIPT_HAN);
}

// Japanese writes no spaces, so a phrase is found from its words: particles and endings are written in hiragana and
// belong to the word before them, and a compound is a run of words in kanji or in katakana. A number is held closer
// still, to the counter after it, or without one to the noun before it; a bracket or a sign after it is no counter.
// A blank or a stop always parts two words.
LineBreak BreakBefore(char32_t before, std::span<const Letter> word, std::optional<char32_t> after) {
    const UChar32 character = AsCharacter(before);
    if (u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_TERMINAL_PUNCTUATION)) {
        return LineBreak::BetweenPhrases;
    }
    const bool hasCounter = after && IsLetterOfNoun(*after);
    if ((u_isdigit(character) && IsLetterOfNoun(word.front().code)) ||
        (u_isdigit(AsCharacter(word.front().code)) && IsLetterOfNoun(before) && !hasCounter)) {
        return LineBreak::InsideGroup;
    }
    if (std::ranges::all_of(word, [](const Letter& letter) { return IsHiragana(letter.code); })) {
        return LineBreak::BeforeParticle;
    }
    const UScriptCode script = ScriptOf(before);
    return (script == USCRIPT_HAN || script == USCRIPT_KATAKANA) && script == ScriptOf(word.front().code)
               ? LineBreak::BetweenWords
               : LineBreak::BetweenPhrases;
}

// Closing brackets and stops, small kana, the long-vowel mark and the like. The breaking rules never start a line with
// a full stop or a comma either, but a line that breaks anywhere must be kept from it.
bool NeverBeginsLine(char32_t code) {
    switch (u_getIntPropertyValue(AsCharacter(code), UCHAR_LINE_BREAK)) {
        case U_LB_INFIX_NUMERIC:
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_NONSTARTER:
        case U_LB_CONDITIONAL_JAPANESE_STARTER: return true;
        default: return NEVER_FIRST.find(code) != std::u32string_view::npos;
    }
}

// One letter and its full stop look lost on a last line of their own.
bool BeginsLoneEnding(const std::vector<Letter>& letters, size_t index) {
    const size_t end = index + 2;
    return end <= letters.size() && letters[end - 1].code == U'。' &&
           (end == letters.size() || letters[end].code == U'\n');
}

// Making an iterator costs far more than a layout, so each is made once and reused. They keep no state between
// texts, and the game lays text out on one thread.
class Breaker {
public:
    static Breaker& Instance() {
        static Breaker breaker;
        return breaker;
    }

    std::vector<LineBreak> Find(const std::vector<Letter>& letters) {
        if (!_lines) return FindLineBreaksAnywhere(letters);
        std::vector<LineBreak> breaks(letters.size(), LineBreak::Never);
        if (letters.empty()) return breaks;
        Read(letters);
        _lines->setText(_text);
        for (int32_t at = _lines->following(0); at != icu::BreakIterator::DONE; at = _lines->next()) {
            if (_letterAt[at] > 0) breaks[_letterAt[at] - 1] = LineBreak::InsideWord;
        }

        _words->setText(_text);
        size_t wordBegin = 0;
        for (int32_t at = _words->following(0); at != icu::BreakIterator::DONE; at = _words->next()) {
            if (_letterAt[at] < 0) continue;
            const auto wordEnd = static_cast<size_t>(_letterAt[at]);
            if (wordBegin > 0 && breaks[wordBegin - 1] != LineBreak::Never) {
                const std::span word(letters.begin() + static_cast<ptrdiff_t>(wordBegin), wordEnd - wordBegin);
                const std::optional<char32_t> after =
                    wordEnd < letters.size() ? std::optional(letters[wordEnd].code) : std::nullopt;
                breaks[wordBegin - 1] = BreakBefore(letters[wordBegin - 1].code, word, after);
            }
            wordBegin = wordEnd;
        }
        return breaks;
    }

private:
    Breaker() {
        UErrorCode status = U_ZERO_ERROR;
        // One set of rules serves every text, since a Japanese name may stand in an English one. The strict Japanese
        // rules keep small kana and the long-vowel mark from starting a line, and break English as the general rules
        // do. The Japanese word rules find Japanese words by dictionary, and others as the general rules do.
        _lines.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
        _words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
        if (U_FAILURE(status)) {
            Log::Warning("The rules for breaking lines cannot be loaded ({}): lines break anywhere",
                         u_errorName(status));
            _lines.reset();
            _words.reset();
        }
    }

    // Puts the letters in _text, and notes which letter begins at each of its code units. The units are written in
    // place: appending them one by one took a good share of a layout's time.
    void Read(const std::vector<Letter>& letters) {
        _letterAt.clear();
        char16_t* units = _text.getBuffer(static_cast<int32_t>(2 * letters.size()) + 1);
        if (!units) throw std::bad_alloc();
        int32_t length = 0;
        for (size_t i = 0; i < letters.size(); ++i) {
            _letterAt.resize(static_cast<size_t>(length), -1);
            _letterAt.push_back(static_cast<int32_t>(i));
            U16_APPEND_UNSAFE(units, length, AsCharacter(letters[i].code));
        }
        _text.releaseBuffer(length);
        _letterAt.resize(static_cast<size_t>(length), -1);
        _letterAt.push_back(static_cast<int32_t>(letters.size()));
    }

    std::unique_ptr<icu::BreakIterator> _lines;
    std::unique_ptr<icu::BreakIterator> _words;
    // The iterators read it in place, so it lives as long as they do.
    icu::UnicodeString _text;
    std::vector<int32_t> _letterAt;
};

// The width of the letters from `from` up to the next break of that kind or better, without the blanks at its end.
float PieceWidth(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, size_t from, LineBreak kind,
                 float fontSize) {
    float pen = 0;
    float width = 0;
    for (size_t i = from; i < letters.size(); ++i) {
        pen += GlyphAdvance(letters[i].code) * fontSize;
        if (!IsBlank(letters[i].code)) width = pen;
        if (breaks[i] >= kind || letters[i].code == U'\n') break;
    }
    return width;
}

// The width of the letters from `begin` to `end`, without the blanks at its end.
float WidthOf(const std::vector<Letter>& letters, size_t begin, size_t end, float fontSize) {
    float pen = 0;
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += GlyphAdvance(letters[i].code) * fontSize;
        if (!IsBlank(letters[i].code)) width = pen;
    }
    return width;
}

size_t ParagraphEnd(const std::vector<Letter>& letters, size_t from) {
    while (from < letters.size() && letters[from].code != U'\n') ++from;
    return from;
}

bool EndsSentence(const std::vector<Letter>& letters, const TextLayout::Line& line) {
    for (size_t i = line.end; i > line.begin; --i) {
        if (!IsBlank(letters[i - 1].code)) {
            return u_hasBinaryProperty(AsCharacter(letters[i - 1].code), UCHAR_TERMINAL_PUNCTUATION);
        }
    }
    return false;
}

// A word of one letter, or the first after a bracket, reads as torn from the rest of its phrase.
bool EndsInLongWord(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks,
                    const TextLayout::Line& line) {
    return line.end >= line.begin + 2 && breaks[line.end - 2] <= LineBreak::InsideWord &&
           u_charType(AsCharacter(letters[line.end - 2].code)) != U_START_PUNCTUATION;
}

// The longest line from `begin`, with the line feed that ends it. It takes one letter even if that does not fit.
// With `keepsParticles`, a line that has to end between any two words ends before a particle only when no other break
// of a word fits.
TextLayout::Line TakeLine(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, size_t begin,
                          float fontSize, float width, LineChoice choice, bool keepsParticles = false) {
    TextLayout::Line line{begin, begin, 0};
    // The longest line so far that ends at a break of each kind or better.
    std::array<TextLayout::Line, 6> toLastBreak;
    toLastBreak.fill(line);
    const auto lastBreak = [&toLastBreak](LineBreak kind) -> TextLayout::Line& {
        return toLastBreak[static_cast<size_t>(kind)];
    };
    // The line to the last break of that kind or better, when the piece after it fits a line of its own.
    const auto toWholePiece = [&](LineBreak kind) -> const TextLayout::Line* {
        const TextLayout::Line& shorter = lastBreak(kind);
        const bool fits =
            shorter.end > begin && PieceWidth(letters, breaks, shorter.end, kind, fontSize) <= width + SLACK;
        return fits ? &shorter : nullptr;
    };

    float pen = 0;
    while (line.end < letters.size()) {
        const char32_t code = letters[line.end].code;
        pen += GlyphAdvance(code) * fontSize;
        if (!IsBlank(code)) {
            if (pen > width + SLACK && line.end > begin) {
                if (choice == LineChoice::Phrases) {
                    const TextLayout::Line* phrase = toWholePiece(LineBreak::BetweenPhrases);
                    if (phrase && (phrase->width >= WELL_FILLED * width || EndsSentence(letters, *phrase) ||
                                   WidthOf(letters, phrase->end, ParagraphEnd(letters, phrase->end), fontSize) <=
                                       width + SLACK)) {
                        return *phrase;
                    }
                    for (const LineBreak kind : {LineBreak::BetweenWords, LineBreak::BeforeParticle}) {
                        const TextLayout::Line* inside = toWholePiece(kind);
                        if (inside &&
                            (!phrase || (inside->end > phrase->end && EndsInLongWord(letters, breaks, *inside)))) {
                            return *inside;
                        }
                    }
                    if (phrase) return *phrase;
                } else {
                    if (keepsParticles && lastBreak(LineBreak::BetweenWords).end > begin) {
                        return lastBreak(LineBreak::BetweenWords);
                    }
                    if (lastBreak(LineBreak::BeforeParticle).end > begin) return lastBreak(LineBreak::BeforeParticle);
                }
                if (const TextLayout::Line* group = toWholePiece(LineBreak::InsideGroup)) return *group;
                return lastBreak(LineBreak::InsideWord).end > begin ? lastBreak(LineBreak::InsideWord) : line;
            }
            line.width = pen;
        }
        const LineBreak kind = breaks[line.end++];
        for (auto worse = static_cast<size_t>(LineBreak::InsideWord); worse <= static_cast<size_t>(kind); ++worse) {
            toLastBreak[worse] = line;
        }
        if (code == U'\n') break;
    }
    return line;
}

size_t CountLines(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, size_t begin,
                  float fontSize, float width) {
    size_t count = 0;
    for (; begin < letters.size(); ++count) {
        begin = TakeLine(letters, breaks, begin, fontSize, width, LineChoice::FewestLines).end;
    }
    return count;
}

// Breaking anywhere between words may start a line with a particle, which belongs to the word before it. A line that
// would end before one ends at an earlier word instead, where the rest still takes no more lines.
TextLayout::Line KeepParticle(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, float fontSize,
                              float width, const TextLayout::Line& line) {
    if (line.end == letters.size() || breaks[line.end - 1] != LineBreak::BeforeParticle) return line;
    const TextLayout::Line kept = TakeLine(letters, breaks, line.begin, fontSize, width, LineChoice::FewestLines, true);
    const bool fits = kept.end < line.end && breaks[kept.end - 1] >= LineBreak::BetweenWords &&
                      CountLines(letters, breaks, kept.end, fontSize, width) <=
                          CountLines(letters, breaks, line.end, fontSize, width);
    return fits ? kept : line;
}

bool IsLone(const std::vector<Letter>& letters, const TextLayout::Line& line) {
    return std::ranges::count_if(letters.begin() + static_cast<ptrdiff_t>(line.begin),
                                 letters.begin() + static_cast<ptrdiff_t>(line.end),
                                 [](const Letter& letter) { return !IsBlank(letter.code); }) == 1;
}

bool EndsParagraph(const std::vector<Letter>& letters, const TextLayout::Line& line) {
    return line.end == letters.size() || letters[line.end - 1].code == U'\n';
}

// A letter alone on a line looks lost. Within a paragraph the line takes the next letter too, where it may end after
// that one and has room for it.
void FillLoneLine(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, float fontSize, float width,
                  TextLayout::Line& line) {
    if (!IsLone(letters, line) || EndsParagraph(letters, line) || IsBlank(letters[line.end].code)) return;
    const size_t end = line.end + 1;
    const float widened = WidthOf(letters, line.begin, end, fontSize);
    if ((end == letters.size() || breaks[end - 1] != LineBreak::Never) && widened <= width + SLACK) {
        line = {line.begin, end, widened};
    }
}

// At the end of a paragraph, the line before gives it its last letter instead, where it keeps two of its own.
void JoinLoneEnding(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, float fontSize,
                    float width, TextLayout::Line& before, TextLayout::Line& line) {
    if (!IsLone(letters, line) || !EndsParagraph(letters, line) || before.end != line.begin ||
        EndsParagraph(letters, before) || before.end < before.begin + 3) {
        return;
    }
    const size_t parting = before.end - 1;
    const float joined = WidthOf(letters, parting, line.end, fontSize);
    if (IsBlank(letters[parting].code) || breaks[parting - 1] == LineBreak::Never || joined > width + SLACK) return;
    before = {before.begin, parting, WidthOf(letters, before.begin, parting, fontSize)};
    line = {parting, line.end, joined};
}

// The letters that Japanese typesetting keeps from the start of a line, whether or not the rules were loaded.
std::vector<LineBreak> KeepFromLineStarts(const std::vector<Letter>& letters, std::vector<LineBreak> breaks) {
    for (size_t i = 0; i + 1 < letters.size(); ++i) {
        if (IsBlank(letters[i].code)) continue;
        if (NeverBeginsLine(letters[i + 1].code) || BeginsLoneEnding(letters, i + 1)) breaks[i] = LineBreak::Never;
    }
    return breaks;
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(const std::vector<Letter>& letters) {
    return KeepFromLineStarts(letters, Breaker::Instance().Find(letters));
}

std::vector<LineBreak> FindLineBreaksAnywhere(const std::vector<Letter>& letters) {
    return KeepFromLineStarts(letters, std::vector<LineBreak>(letters.size(), LineBreak::BetweenWords));
}

TextLayout LayOutText(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, float fontSize,
                      float lineSpacing, float width, LineChoice choice) {
    TextLayout layout{.fontSize = fontSize, .lineHeight = fontSize * lineSpacing};
    for (size_t begin = 0; begin < letters.size();) {
        TextLayout::Line line = TakeLine(letters, breaks, begin, fontSize, width, choice);
        if (choice == LineChoice::FewestLines) line = KeepParticle(letters, breaks, fontSize, width, line);
        FillLoneLine(letters, breaks, fontSize, width, line);
        if (!layout.lines.empty()) JoinLoneEnding(letters, breaks, fontSize, width, layout.lines.back(), line);
        begin = layout.lines.emplace_back(line).end;
    }
    for (const TextLayout::Line& line : layout.lines) {
        layout.size.x = std::max(layout.size.x, line.width);
        layout.splitsWord |= line.end < letters.size() && breaks[line.end - 1] < LineBreak::BeforeParticle;
    }
    if (letters.empty() || letters.back().code == U'\n') layout.lines.push_back({letters.size(), letters.size(), 0});
    layout.size.y = static_cast<float>(layout.lines.size() - 1) * layout.lineHeight + fontSize * LINE_BOX;
    return layout;
}

TextLayout LayOutText(const std::vector<Letter>& letters, float fontSize, float lineSpacing, float width) {
    return LayOutText(letters, FindLineBreaks(letters), fontSize, lineSpacing, width);
}

}  // namespace cinder

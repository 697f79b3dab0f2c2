/*
 * Checks how text is parsed, broken into lines, measured and edited. Markup first becomes a vector
 * of letters with their codes and colours. Line breaks are found from those letters, and
 * LayOutText returns lines as half-open index ranges into the same vector. Many layout tests go
 * through Wrapped, which turns the ranges back into text with a bar after every line. The last
 * tests use components on a canvas, first Text and then a TextField worked through the keyboard.
 */
#include "engine/ui/text.h"

#include <chrono>

#include "canvas_test.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"

namespace cinder {
namespace {

// Japanese letters are one size wide, so the width counts those.
std::string Wrapped(std::string_view text, float width, LineChoice choice = LineChoice::Phrases) {
    // Letters are laid out at size 10 and the width is multiplied by 10 to match, so a width of 3
    // holds three Japanese letters. Spaces and line feeds belong to the line they end and show up
    // before its bar.
    const std::vector<Letter> letters = ParseRichText(text);
    std::u32string lines;
    for (const TextLayout::Line& line : LayOutText(letters, FindLineBreaks(letters), 10, 1, width * 10, choice).lines) {
        for (size_t i = line.begin; i < line.end; ++i) lines += letters[i].code;
        lines += U'|';
    }
    return ToUtf8(lines);
}

TEST(TextLayout, BreaksLinesAsEachLanguageAllows) {
    // Tags take no width. A full stop does not start a line and an opening bracket does not end
    // one, so 「う」 moves down whole. Even at 0.1, less than one letter, a line takes a letter, or
    // layout would get nowhere. A final line feed opens an empty last line, and an empty text is
    // one empty line.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"one two three", 4.5f, "one two |three|"},
        {"<color=red>one</color> two", 4.5f, "one two|"},
        {"mmmmm", 2.2f, "mm|mm|m|"},
        {"well-known", 4, "well-|known|"},
        {"あいうえお", 3, "あい|うえお|"},
        {"あいう。え", 3, "あい|う。え|"},
        {"あい「う」", 3, "あい|「う」|"},
        {"あいうえお。\nか", 4, "あい|うえお。\n|か|"},
        {"あいちょうスープ", 3, "あい|ちょう|スープ|"},
        {"あいスープ", 3, "あい|スープ|"},
        {"a\n\nb\n", 9, "a\n|\n|b\n||"},
        {"あい", 0.1f, "あ|い|"},
        {"", 3, "|"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines);
}

// A word that fits a line is not split, nor in Japanese a phrase: a word with its particles, a number with its
// counter, a compound.
TEST(TextLayout, KeepsJapaneseWordsAndPhrasesWhole) {
    // The flag tells whether a word had to be cut. 長押ししましょう has eight letters for a width of 5 and
    // still gives false, because the break falls between two of its words. アカウント at 3 has no such
    // place and gives true.
    const std::tuple<const char*, float, const char*, bool> cases[] = {
        {"あなたのアカウント", 6, "あなたの|アカウント|", false},
        {"敵全体にダメージ", 6, "敵全体に|ダメージ|", false},
        {"アカウントを作りますか", 7, "アカウントを|作りますか|", false},
        {"「調べる」を長押ししましょう。", 10, "「調べる」を|長押ししましょう。|", false},
        {"戦闘中に一度だけ", 5, "戦闘中に|一度だけ|", false},
        {"カードを1枚引く", 5, "カードを|1枚引く|", false},
        // Too long for a line, the phrase is broken between its words, and a word wherever the rules allow.
        {"長押ししましょう", 5, "長押ししま|しょう|", false},
        {"アカウント", 3, "アカウ|ント|", true},
    };
    for (const auto& [text, width, lines, splitsWord] : cases) {
        EXPECT_EQ(Wrapped(text, width), lines);
        // This overload is given no breaks and has to find them itself.
        EXPECT_EQ(LayOutText(ParseRichText(text), 10, 1, width * 10).splitsWord, splitsWord) << text;
    }
}

// A phrase ends a line where that fills the line well, ends a sentence or leaves only a last line; otherwise the line
// ends between two words of the next phrase. A number keeps its noun or counter, and no line begins with a letter
// that Japanese typesetting keeps from the start of a line.
TEST(TextLayout, SetsJapaneseAsATypesetterWould) {
    // At 7.4 seven full letters fit. 【消費】 alone would fill only four, so 戦闘 joins it and the
    // phrase is split before 中に. Without 【消費】, the line may end after the four letters of 戦闘中に,
    // because the rest fits one last line. In the last five cases five letters would fill the
    // line, but the sixth may not start one, so お goes down with it.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"【消費】戦闘中に一度だけ。", 7.4f, "【消費】戦闘|中に一度だけ。|"},
        {"ガード3。1枚引く。", 7.4f, "ガード3。|1枚引く。|"},
        {"戦闘中に一度だけ。", 7.4f, "戦闘中に|一度だけ。|"},
        {"相手全員に朦朧35。", 7.4f, "相手全員に|朦朧35。|"},
        {"反撃4を得る。", 5, "反撃4を|得る。|"},
        {"7ダメージ×3（遠隔）。", 7, "7ダメージ×3|（遠隔）。|"},
        {"あいうえお～か", 5, "あいうえ|お～か|"},
        {"あいうえおぉか", 5, "あいうえ|おぉか|"},
        {"あいうえお」か", 5, "あいうえ|お」か|"},
        {"あいうえお、か", 5, "あいうえ|お、か|"},
        {"あいうえおーか", 5, "あいうえ|おーか|"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines);
}

// A text that fits only by breaking between any two words still keeps a particle with the word before it, unless
// that takes one more line.
TEST(TextLayout, BreakingBetweenAnyWordsKeepsParticlesWhereTheyFit) {
    // 全員に朦朧35。 fits a width of 7.5 but not 7. At 7, keeping に with 全員 would take a third line, so
    // the particle starts the second one instead.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"必中。相手全員に朦朧35。", 7.5f, "必中。相手|全員に朦朧35。|"},
        {"必中。相手全員に朦朧35。", 7, "必中。相手全員|に朦朧35。|"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width, LineChoice::FewestLines), lines);
}

TEST(TextLayout, LeavesNoLetterAloneThatOneMoreWouldJoin) {
    // A full first line would leave か alone, so お joins it: four and two letters instead of five
    // and one. In the second case お would be alone before the line feed, so え goes down with it.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"あいうえおか", 5, "あいうえ|おか|"},
        {"あいうえお\nかき", 4, "あいう|えお\n|かき|"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines);
}

TEST(TextLayout, WithoutTheRulesBreaksAnywhereAndCutsNoWord) {
    for (const std::string_view text : {"Take the long way round", "アカウントを作りますか"}) {
        const std::vector<Letter> letters = ParseRichText(text);
        // A width of 35 holds three Japanese letters, so the long words do get broken. With breaks
        // allowed anywhere, that does not count as splitting a word.
        const TextLayout layout = LayOutText(letters, FindLineBreaksAnywhere(letters), 10, 1, 35);
        EXPECT_GT(layout.lines.size(), 3u) << text;
        EXPECT_FALSE(layout.splitsWord) << text;
    }
    // Nor does a line begin with a stop or a comma, at whatever width.
    for (const std::string_view text : {"Never misses. Dazed 35, then 7.", "あいうえお。かきくけこ、さしす"}) {
        const std::vector<Letter> letters = ParseRichText(text);
        for (float width = 20; width <= 60; width += 5) {
            for (const TextLayout::Line& line :
                 LayOutText(letters, FindLineBreaksAnywhere(letters), 10, 1, width).lines) {
                // An empty last line begins at letters.size(), so the index is checked before the
                // letter is read.
                const bool isStop =
                    line.begin < letters.size() &&
                    std::u32string_view(U".,。、").find(letters[line.begin].code) != std::u32string_view::npos;
                EXPECT_FALSE(isStop) << text << " at " << width;
            }
        }
    }
}

// What players type, sheets hold and servers answer, in both languages, by kind.
constexpr std::string_view OUTSIDE_TEXTS[] = {
    "🇯🇵🇺🇸",                                                // flags
    "日本🇯🇵の旗",                                          //
    "flags 🇯🇵 and 🇺🇸",                                     //
    "👍🏽👨‍👩‍👧 よろしく",             // skin tones and joiners
    "thumbs 👍🏽 family 👨‍👩‍👧",           //
    "e\u0301te\u0301 か\u3099き\u309A",                    // combining marks
    "Z\u0337\u0322\u0349a\u0338l\u0336g\u0335o\u0334",     //
    "שלום עולם",                                           // right to left
    "abc שלום 123 مرحبا あ",                               //
    "a\tb\rc\x01\x7F\u0085\u2028d\u200Be\uFEFF",           // control and format characters
    "\x1B[31mあ\x1B[0m",                                   //
    "a\xFF\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80z\xE3\x81",  // not UTF-8
};

TEST(TextLayout, LaysOutWhateverComesFromOutside) {
    for (const std::string_view text : OUTSIDE_TEXTS) {
        const std::vector<Letter> letters = ParseRichText(text);
        // Less than one letter, a few letters, and more room than any of these texts needs.
        for (const float width : {0.1f, 2.5f, 1e6f}) {
            size_t laidOut = 0;
            for (const TextLayout::Line& line : LayOutText(letters, 10, 1, width * 10).lines) {
                // Each line starts where the one before it ended, and only at the end of the text
                // may one be empty, so no letter is lost or laid out twice.
                EXPECT_EQ(line.begin, laidOut) << text;
                EXPECT_TRUE(line.end > line.begin || line.end == letters.size()) << text;
                laidOut = line.end;
            }
            EXPECT_EQ(laidOut, letters.size()) << text;
        }
    }

    // The letters that make one picture stay on one line when it has room for them.
    const std::pair<const char*, const char*> cases[] = {
        {"🇯🇵🇺🇸", "🇯🇵|🇺🇸|"},
        {"👍🏽👍🏽", "👍🏽|👍🏽|"},
        {"👨‍👩👨‍👩", "👨‍👩|👨‍👩|"},
    };
    // Each picture is made of several code points. A width of 2.5 holds one picture but not two,
    // so the break has to fall between them.
    for (const auto& [text, lines] : cases) EXPECT_EQ(Wrapped(text, 2.5f), lines);
    // A surrogate written as three bytes and a value above U+10FFFF written as four give one
    // U+FFFD for each byte, seven in all.
    EXPECT_EQ(StripTags("a\xED\xA0\x80\xF4\x90\x80\x80"), "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(RichText, OnlyWellFormedColourTagsAreTags) {
    // Other tags, an unknown colour and a tag without its end stay in the text as letters.
    EXPECT_EQ(StripTags("<color=#F00>a</color> <b>1<2</b> <color=nonsense>c <color=red"),
              "a <b>1<2</b> <color=nonsense>c <color=red");
    // A character cut off by the end of the text also gives one replacement per byte.
    EXPECT_EQ(StripTags("a\xFF\xE3\x81"), "a\uFFFD\uFFFD\uFFFD");

    // Colours nest: closing white brings red back for c. The surplus closing tags vanish without
    // becoming letters, and d has no colour.
    const std::vector<Letter> letters = ParseRichText("<color=#F00>a<color=white>b</color>c</color></color>d");
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].color, Color::White());
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(letters[3].color, std::nullopt);
}

TEST(RichText, ManyUnclosedTagsTakeNoLongerThanTheirLetters) {
    std::string text;
    // Only the last of these gets its closing bracket, at the far end of half a million bytes.
    // Searching for it afresh from every tag would take time that grows with the square of the
    // length.
    for (int i = 0; i < 50'000; ++i) text += "<color=red";
    text += ">a";
    // The clock covers both ParseRichText and FirstUnits.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Letter> letters = ParseRichText(text);
    EXPECT_EQ(FirstUnits(text, 40), "<color=red<color=red<color=red<color=red");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // All but the last, which is closed.
    ASSERT_EQ(letters.size(), text.size() - std::string_view("<color=red>").size());
    EXPECT_EQ(letters.back().color, ParseColor("red"));
}

TEST(RichText, EscapedTextShowsItsTagsAsLettersWithoutColour) {
    for (const std::string_view outside : {"<color=red>x</color>", "</color><color=#0E1116>", "<lt>", "a<", "<<b>>"}) {
        // Stripping has to undo escaping, inside a real tag as well. An escaped </color> closes
        // nothing, so the letters keep the red around them.
        const std::string escaped = EscapeRichText(outside);
        EXPECT_EQ(StripTags(escaped), outside);
        EXPECT_EQ(StripTags("<color=red>" + escaped + "</color>"), outside);
        for (const Letter& letter : ParseRichText("<color=red>" + escaped)) EXPECT_EQ(letter.color, ParseColor("red"));
        // An escaped < takes more than three units and is kept whole, so a cut at 3 gives nothing
        // if the text starts with one, and just the a of "a<".
        EXPECT_EQ(FirstUnits(escaped, 3), escaped.starts_with("<") ? std::string() : escaped.substr(0, 1))
            << "no cut inside";
    }
}

TEST(RichText, ACutNeverFallsInsideACharacterOrATag) {
    constexpr std::string_view TEXT = "あ𠮷<color=red>b</color>";
    // Units are those of UTF-16, tags included: あ is 1, 𠮷 2, the opening tag 11, b 1 and the
    // closing tag 8.
    EXPECT_EQ(CountUnits(TEXT), 23);
    // A cut at 13 falls inside the opening tag, which ends at 14, and goes back to 3. One at 22
    // goes back to 15, before the closing tag. A count beyond the end gives the whole text.
    const std::pair<int, std::string_view> cases[] = {
        {0, ""}, {2, "あ"}, {3, "あ𠮷"}, {13, "あ𠮷"}, {22, "あ𠮷<color=red>b"}, {99, TEXT}};
    for (const auto& [units, start] : cases) EXPECT_EQ(FirstUnits(TEXT, units), start);
}

using Texts = CanvasTest;

TEST_F(Texts, APartlyShownTextKeepsTheLinesOfTheWhole) {
    Show("  - {name: Story, size: [150, 400], Text: {size: 50, text: 'あ<color=red>いう</color>えお'}}");
    Text& text = Get<Text>("Story");
    const Vec2 whole = text.PreferredSize();
    // Thirteen units are あ, the eleven of the tag, and い. The size stays that of the whole text,
    // so lines do not move while the rest appears.
    text.ShowFirstUnits(13);
    EXPECT_EQ(text.ShownText(), "あい");
    EXPECT_EQ(text.PreferredSize(), whole);
    // Setting a text, even the same one, shows it whole again.
    text.SetText(text.GetText());
    EXPECT_EQ(text.ShownText(), "あいうえお");
}

TEST_F(Texts, ShrinksNoFurtherThanItMustAndMay) {
    Show("  - {name: Name, size: [200, 60], Text: {size: 50, minSize: 30, text: あいうえお}}");
    Text& text = Get<Text>("Name");
    // Five letters of size 50 would need 250, so the size drops to 40, still above the minimum of
    // 30.
    EXPECT_EQ(text.PreferredSize().x, 200);
    EXPECT_FALSE(text.Overflows());
    text.SetText("あいうえおかきくけこ");
    // Ten letters would need size 20 to fit one line, so the size stops at 30. Six of them make
    // 180, and the second line no longer fits the height of 60.
    EXPECT_EQ(text.PreferredSize().x, 180);
    EXPECT_TRUE(text.Overflows());
}

// Shows one field and taps it, so a test starts with the keyboard already directed at it.
class TextFields : public CanvasTest {
protected:
    TextFields() {
        Show(R"(
  - name: Field
    size: [400, 100]
    TextField: {label: Typed, placeholder: Hint, maxLength: 5}
    children: [{name: Hint}, {name: Typed, anchor: fill, Text: {isRich: false}}]
)");
        game.Tap("Field");
    }
};

TEST_F(TextFields, EditsByWholeCharactersUpToItsLength) {
    // The line feed is dropped. Left and Backspace then remove 𠮷 whole, though it is two units,
    // which leaves aう. Of 12345 only 123 goes in between, as that makes five characters.
    game.Type("a𠮷\nう");
    game.PressKey(Key::Left);
    game.PressKey(Key::Backspace);
    game.Type("12345");
    game.PressKey(Key::Home);
    // At the start of the text Backspace has nothing to remove, and Delete takes the a.
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Delete);
    EXPECT_EQ(Get<TextField>("Field").GetText(), "123う");
    EXPECT_FALSE(game.IsShown("Hint"));

    // Masking changes only what the label shows, one dot for each of the four characters, and the
    // label follows at the next step.
    Get<TextField>("Field").IsMasked = true;
    game.Step();
    EXPECT_EQ(game.TextOf("Typed"), "••••");
}

TEST_F(TextFields, GivesTheKeyboardBackHoweverItIsLeft) {
    Object& field = game.Find("Field");
    // Destroy has to stay last, since each round uses the field again. A field made inactive is
    // woken at the start of the next round.
    const std::function<void()> ways[] = {[&] {
                                              game.TapAt({5, 5});
                                          },
                                          [&] { game.PressKey(Key::Enter); }, [&] { field.SetActive(false); },
                                          [&] { field.Destroy(); }};
    for (const auto& leave : ways) {
        field.SetActive(true);
        game.Tap(field);
        EXPECT_TRUE(Input::IsTextInputOn());
        leave();
        game.Step();
        EXPECT_FALSE(Input::IsTextInputOn());
    }
}

}  // namespace
}  // namespace cinder

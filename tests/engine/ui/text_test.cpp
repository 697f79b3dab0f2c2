#include "engine/ui/text.h"

#include "canvas_test.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"

namespace cinder {
namespace {

// Japanese letters are one size wide, so the width counts those.
std::string Wrapped(std::string_view text, float width) {
    const std::vector<Letter> letters = ParseRichText(text);
    std::u32string lines;
    for (const TextLayout::Line& line : LayOutText(letters, 10, 1, width * 10).lines) {
        for (size_t i = line.begin; i < line.end; ++i) lines += letters[i].code;
        lines += U'|';
    }
    return ToUtf8(lines);
}

TEST(TextLayout, BreaksLinesAsEachLanguageAllows) {
    const std::tuple<const char*, float, const char*> cases[] = {
        {"one two three", 4.5f, "one two |three|"},
        {"<color=red>one</color> two", 4.5f, "one two|"},
        {"mmmmm", 2.2f, "mm|mm|m|"},
        {"あいうえお", 3, "あいう|えお|"},
        {"あいう。え", 3, "あい|う。え|"},
        {"あい「う」", 3, "あい|「う」|"},
        {"あいうえお。\nか", 4, "あいう|えお。\n|か|"},
        {"あいちょうスープ", 3, "あい|ちょう|スープ|"},
        {"あいスープ", 3, "あい|スープ|"},
        {"a\n\nb\n", 9, "a\n|\n|b\n||"},
        {"あい", 0.1f, "あ|い|"},
        {"", 3, "|"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines);
}

TEST(RichText, OnlyWellFormedColourTagsAreTags) {
    EXPECT_EQ(StripTags("<color=#F00>a</color> <b>1<2</b> <color=nonsense>c <color=red"),
              "a <b>1<2</b> <color=nonsense>c <color=red");
    EXPECT_EQ(StripTags("a\xFF\xE3\x81"), "a\uFFFD\uFFFD\uFFFD");

    const std::vector<Letter> letters = ParseRichText("<color=#F00>a<color=white>b</color>c</color></color>d");
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].color, Color::White());
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(letters[3].color, std::nullopt);
}

TEST(RichText, EscapedTextShowsItsTagsAsLettersWithoutColour) {
    for (const std::string_view outside : {"<color=red>x</color>", "</color><color=#0E1116>", "<lt>", "a<", "<<b>>"}) {
        const std::string escaped = EscapeRichText(outside);
        EXPECT_EQ(StripTags(escaped), outside);
        EXPECT_EQ(StripTags("<color=red>" + escaped + "</color>"), outside);
        for (const Letter& letter : ParseRichText("<color=red>" + escaped)) EXPECT_EQ(letter.color, ParseColor("red"));
        EXPECT_EQ(FirstUnits(escaped, 3), escaped.starts_with("<") ? std::string() : escaped.substr(0, 1))
            << "no cut inside";
    }
}

TEST(RichText, ACutNeverFallsInsideACharacterOrATag) {
    constexpr std::string_view TEXT = "あ𠮷<color=red>b</color>";
    EXPECT_EQ(CountUnits(TEXT), 23);
    const std::pair<int, std::string_view> cases[] = {
        {0, ""}, {2, "あ"}, {3, "あ𠮷"}, {13, "あ𠮷"}, {22, "あ𠮷<color=red>b"}, {99, TEXT}};
    for (const auto& [units, start] : cases) EXPECT_EQ(FirstUnits(TEXT, units), start);
}

using Texts = CanvasTest;

TEST_F(Texts, APartlyShownTextKeepsTheLinesOfTheWhole) {
    Show("  - {name: Story, size: [150, 400], Text: {size: 50, text: 'あ<color=red>いう</color>えお'}}");
    Text& text = Get<Text>("Story");
    const Vec2 whole = text.PreferredSize();
    text.ShowFirstUnits(13);
    EXPECT_EQ(text.ShownText(), "あい");
    EXPECT_EQ(text.PreferredSize(), whole);
    text.SetText(text.GetText());
    EXPECT_EQ(text.ShownText(), "あいうえお");
}

TEST_F(Texts, ShrinksNoFurtherThanItMustAndMay) {
    Show("  - {name: Name, size: [200, 60], Text: {size: 50, minSize: 30, text: あいうえお}}");
    Text& text = Get<Text>("Name");
    EXPECT_EQ(text.PreferredSize().x, 200);
    EXPECT_FALSE(text.Overflows());
    text.SetText("あいうえおかきくけこ");
    EXPECT_EQ(text.PreferredSize().x, 180);
    EXPECT_TRUE(text.Overflows());
}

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
    game.Type("a𠮷\nう");
    game.PressKey(Key::Left);
    game.PressKey(Key::Backspace);
    game.Type("12345");
    game.PressKey(Key::Home);
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Delete);
    EXPECT_EQ(Get<TextField>("Field").GetText(), "123う");
    EXPECT_FALSE(game.IsShown("Hint"));

    Get<TextField>("Field").IsMasked = true;
    game.Step();
    EXPECT_EQ(game.TextOf("Typed"), "••••");
}

TEST_F(TextFields, GivesTheKeyboardBackHoweverItIsLeft) {
    Object& field = game.Find("Field");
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

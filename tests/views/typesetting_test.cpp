/*
 * Checks, in Japanese and in English, that the game's wrapped texts break only between whole words
 * and stand at the largest size their box allows. For each entry of the box table the test
 * instantiates a shipped template, and the entry's show function puts one text after another into
 * it, calling back after each so that Check can examine the layout. Check holds that layout
 * against break positions found separately with ICU and against a line count at a slightly larger
 * size. The fixture gathers how far texts shrank, printed and cleared for each box, and, if an
 * environment variable asks for it, a record of every line, written after the last box.
 */
#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "camp/items/item_content_controller.h"
#include "dungeon/windows/story.h"
#include "engine/ui/font.h"
#include "engine/ui/geometry.h"
#include "rules/events/event_data.h"
#include "rules/events/root_data.h"
#include "rules/items/item_data.h"
#include "rules/items/item_record.h"
#include "rules/sheets/localize_data.h"
#include "views/cards/card_controller.h"
#include "views_test.h"

namespace cinder {
namespace {

bool IsDigit(char32_t code) {
    return u_isdigit(static_cast<UChar32>(code));
}

// Kanji, katakana and Latin letters count. Hiragana, U+3041 to U+309F, does not, so a particle
// beside a number never binds to it.
bool IsNounLetter(char32_t code) {
    return u_isalpha(static_cast<UChar32>(code)) && !(code >= U'\u3041' && code <= U'\u309F');
}

// A number and the counter after it, or without one the noun before it.
bool PartsNumber(const std::vector<Letter>& letters, size_t at) {
    // Reads the letters on both sides, so `at` must be at least 1 and less than the number of
    // letters. In "3枚" a break at 1 is refused here.
    if (IsDigit(letters[at - 1].code) && IsNounLetter(letters[at].code)) return true;
    if (!IsDigit(letters[at].code) || !IsNounLetter(letters[at - 1].code)) return false;
    // A number that has its own counter may leave the noun before it. In "敵3体" the break at 1 is
    // allowed, since 体 follows the digits; in "攻撃10" the break at 2 is refused, since nothing
    // follows them.
    size_t after = at;
    while (after < letters.size() && IsDigit(letters[after].code)) ++after;
    return after == letters.size() || !IsNounLetter(letters[after].code);
}

// Where a line may end without cutting a dictionary word or parting a number from its noun or counter, found with
// the library's own iterators rather than the layout's rules.
std::vector<bool> WholeWordEnds(const std::vector<Letter>& letters) {
    icu::UnicodeString text;
    // Maps each UTF-16 offset, which is what ICU reports, to the index of the letter that starts
    // there. A letter outside the basic plane takes two units, and the second gets SIZE_MAX: "𠮷b"
    // gives 0, SIZE_MAX, 1, 2.
    std::vector<size_t> letterAt;
    for (size_t i = 0; i < letters.size(); ++i) {
        letterAt.resize(static_cast<size_t>(text.length()), SIZE_MAX);
        letterAt.push_back(i);
        text.append(static_cast<UChar32>(letters[i].code));
    }
    letterAt.resize(static_cast<size_t>(text.length()), SIZE_MAX);
    // The iterators also report the end of the text as a boundary, so that offset needs an entry
    // too.
    letterAt.push_back(letters.size());

    std::vector<bool> wordEnds(letters.size() + 1), lineEnds(letters.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
    // Strict breaking also keeps small kana and the long vowel mark from starting a line.
    const std::unique_ptr<icu::BreakIterator> lines(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    EXPECT_TRUE(U_SUCCESS(status));
    words->setText(text);
    lines->setText(text);
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next()) {
        if (letterAt[at] != SIZE_MAX) wordEnds[letterAt[at]] = true;
    }
    for (int32_t at = lines->first(); at != icu::BreakIterator::DONE; at = lines->next()) {
        if (letterAt[at] != SIZE_MAX) lineEnds[letterAt[at]] = true;
    }
    std::vector<bool> ends(letters.size() + 1);
    // Neither iterator is enough alone: the word iterator also reports a boundary before a full
    // stop, and the line iterator allows a break between two kanji of one word. The loop stays
    // short of both ends, as PartsNumber needs a letter on each side.
    for (size_t i = 1; i < letters.size(); ++i) ends[i] = wordEnds[i] && lineEnds[i] && !PartsNumber(letters, i);
    ends[letters.size()] = true;
    return ends;
}

// The fewest lines in which the letters fit that width, ending only where `ends` allows.
size_t FewestLines(const std::vector<Letter>& letters, const std::vector<bool>& ends, float size, float width) {
    // Fills each line as far as it goes and falls back to the last allowed end. With a width of
    // 10, four letters 4 wide and ends after the second and fourth, the third letter brings the
    // pen to 12, so a second line starts with the pen at 4, and the result is 2.
    size_t count = 1;
    float pen = 0;
    size_t lastEnd = 0;
    float atLastEnd = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') {
            ++count;
            pen = 0;
            continue;
        }
        pen += GlyphAdvance(letters[i].code) * size;
        // The small slack absorbs rounding in the sum. A space may hang over the edge without
        // starting a new line.
        if (pen > width + 0.05f && letters[i].code > U' ') {
            // The line has no allowed end yet, so a single word is wider than the box and no
            // number of lines will do.
            if (lastEnd == 0 || atLastEnd == 0) return SIZE_MAX;
            ++count;
            // What stands after the last end moves to the new line, and its width is already in
            // the pen.
            pen -= atLastEnd;
            atLastEnd = 0;
        }
        if (ends[i + 1]) {
            lastEnd = i + 1;
            atLastEnd = pen;
        }
    }
    return count;
}

class ShippedTexts : public ViewsTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    ShippedTexts() : ViewsTest({.engine = {.language = GetParam()}}) {}

    // Checks one text as it stands in its box, and notes how far it shrank.
    void Check(Text& text, const std::string& name) {
        const TextLayout& layout = text.Layout();
        const std::vector<Letter>& letters = text.Letters();
        const std::vector<bool> ends = WholeWordEnds(letters);
        for (const TextLayout::Line& line : layout.lines) {
            // A newline belongs to the line that it ends. Such a line, like the last one, may end
            // anywhere, so only the breaks chosen by the layout are checked.
            const bool endsParagraph = line.end == letters.size() || letters[line.end - 1].code == U'\n';
            EXPECT_TRUE(endsParagraph || ends[line.end]) << name << " cuts a word: " << StripTags(text.GetText());
        }
        const Vec2 room = RectSize(text.GetObject());
        // Only a text that shrank by at least 2 is tried larger. One authored at 24 and laid out
        // at 20 is tried at 22; one still at 24 is not tried.
        const float larger = layout.fontSize + 2;
        if (larger <= text.Size) {
            const size_t lines = FewestLines(letters, ends, larger, room.x);
            // All lines but one add the line spacing, and one adds 1.2 times the size: three lines
            // at 20 with a spacing of 1.5 make 60 + 24 = 84. A word too wide for the box makes the
            // height infinite, so the larger size counts as not fitting.
            const float height = lines == SIZE_MAX
                                     ? INFINITY
                                     : static_cast<float>(lines - 1) * larger * text.LineSpacing + larger * 1.2f;
            // A text up to one unit taller than the box still counts as fitting.
            EXPECT_GT(height, room.y + 1) << name << " would fit at " << larger << ": " << StripTags(text.GetText());
        }
        shrunk[text.Size - layout.fontSize]++;
        if (const char* path = std::getenv("CINDER_TEXT_SIZES")) {
            std::u32string lines;
            for (const TextLayout::Line& line : layout.lines) {
                // A newline is written as a slash and each laid-out line is closed by a bar, so
                // every text keeps to one row of the table.
                for (size_t i = line.begin; i < line.end; ++i)
                    lines += letters[i].code == U'\n' ? U'/' : letters[i].code;
                lines += U'|';
            }
            sizes << name << '\t' << layout.fontSize << '\t' << ToUtf8(lines) << '\n';
            if (!sizesPath) sizesPath = path;
        }
    }

    // How many texts of the current box lost how many points; those at full size are counted under
    // 0.
    std::map<float, int> shrunk;
    std::ostringstream sizes;
    // Stays null until a text is recorded, which tells the test whether there is a file to write.
    const char* sizesPath = nullptr;
};

// Each text of the game that wraps in a box of its own, put in that box as the game puts it there.
struct Box {
    std::string_view name;
    std::string_view prefab;
    // Must lead to the same Text that `show` fills, since this is the one whose layout is checked.
    std::string_view textPath;
    // Shows each of the box's texts in turn, and checks each with its name.
    void (*show)(Object& box, const std::function<void(const std::string&)>& check);
};

// The flag is a template parameter so that each variant is a plain function that fits the pointer
// in Box.
template <bool WITH_NOTES>
void ShowCards(Object& box, const std::function<void(const std::string&)>& check) {
    auto& card = *box.GetComponent<CardController>();
    for (const SkillParams* skill : SkillData::Instance().GetAllSkillParamList()) {
        if (skill->IsCondition) continue;
        card.SetSkill(-1, CurrentGame::Hero().shared_from_this(), std::make_shared<SkillRecord>(skill->ID), {}, {});
        card.ShowSkill(WITH_NOTES);
        check(skill->ID);
    }
}

void ShowTexts(Object& box, std::string_view path, const std::vector<std::pair<std::string, std::string>>& texts,
               const std::function<void(const std::string&)>& check) {
    Text& text = *box.Find(path)->GetComponent<Text>();
    for (const auto& [name, shown] : texts) {
        // The one Text is reused, so the check has to run before the next text replaces this one.
        text.SetText(shown);
        check(name);
    }
}

std::vector<std::pair<std::string, std::string>> Localised(std::initializer_list<std::string_view> keys) {
    std::vector<std::pair<std::string, std::string>> texts;
    // The key doubles as the name given in a failure.
    for (const std::string_view key : keys) texts.emplace_back(key, LocalizeData::GetLocalize(key));
    return texts;
}

void ShowEquipmentHelp(Object& box, const std::function<void(const std::string&)>& check) {
    ShowTexts(box, "HelpBubble/HelpText",
              Localised({"CampMeleeHelp", "CampRangedHelp", "CampAlchemyHelp", "CampDefenceHelp", "CampVitalityHelp",
                         "CampTechniqueHelp", "CampWarmthHelp", "CampWeightHelp"}),
              check);
}

void ShowLootHint(Object& box, const std::function<void(const std::string&)>& check) {
    ShowTexts(box, "Body/Bubble/Label", Localised({"CampLootHint"}), check);
}

// Every page of the prologue, the story events, the pack on the first floor and the route events.
void ShowStoryPages(Object& box, const std::function<void(const std::string&)>& check) {
    std::vector<std::pair<std::string, std::string>> texts;
    // Each page is checked as a text of its own, named by its number, such as "Prologue1 page 2".
    const auto addPages = [&texts](const std::string& name, std::string_view text) {
        int page = 0;
        for (std::string& shown : SplitPages(WithCommas(text))) {
            texts.emplace_back(fmt::format("{} page {}", name, ++page), std::move(shown));
        }
    };
    for (const std::string_view key : {"Prologue1", "Prologue2", "Prologue3", "Prologue4", "Prologue5", "Prologue6",
                                       "RestartBag1", "RestartBag2", "PorchInfo", "StoryInfo"}) {
        addPages(std::string(key), LocalizeData::GetLocalize(key));
    }
    for (const EventParams* event : EventData::Instance().EventList()) {
        for (const EventElement& stage : event->EventElements()) {
            for (const EventTextLine& line : stage.EventContent().EventTexts) addPages(line.TextID(), line.GetText());
        }
    }
    for (const RootParams* route : RootData::Instance().EventRootList()) {
        addPages(route->ID(), route->GetMessage(0));
        addPages(route->ID() + " A", route->GetResultMessage(0));
        addPages(route->ID() + " B", route->GetResultMessage(1));
    }
    ShowTexts(box, "Content/StoryBox/Page", texts, check);
}

void ShowItemNotes(Object& box, const std::function<void(const std::string&)>& check) {
    auto& panel = *box.Find("ItemPanel")->GetComponent<ItemContentController>();
    for (const ItemParams* item : ItemData::Instance().ItemParamsList()) {
        panel.ShowItemInfo(std::make_shared<ItemRecord>(item->ID(), 1), {}, false);
        check(item->ID());
    }
}

constexpr Box BOXES[] = {
    {"hand card", "use: views/card", "Face/CardText", ShowCards<false>},
    {"training list card", "use: views/card_listed", "Face/CardText", ShowCards<false>},
    {"training card", "use: views/card_info", "Face/CardText", ShowCards<true>},
    {"equipment help", "use: camp/equipment_page", "HelpBubble/HelpText", ShowEquipmentHelp},
    {"loot hint", "use: camp/reward_window", "Body/Bubble/Label", ShowLootHint},
    {"story window", "use: dungeon/story_window", "Content/StoryBox/Page", ShowStoryPages},
    {"item note", "use: camp/item_panel", "ItemPanel/ItemInfo", ShowItemNotes},
};

TEST_P(ShippedTexts, EveryTextKeepsWordsWholeAtTheLargestSizeThatFits) {
    const char* language = GetParam() == SystemLanguage::Japanese ? "ja" : "en";
    for (const Box& box : BOXES) {
        Object& object = Make(box.prefab);
        Text& text = *object.Find(box.textPath)->GetComponent<Text>();
        // The fixture lives through all boxes, so the counts of the previous one have to go first.
        shrunk.clear();
        box.show(object, [&](const std::string& name) { Check(text, fmt::format("{}: {}", box.name, name)); });
        std::string report;
        for (const auto& [points, count] : shrunk) report += fmt::format(" {} by {}", count, points);
        std::cout << box.name << " (" << language << "):" << report << '\n';
    }
    // Each language runs as a test of its own and needs its own file: a value of "out" gives
    // out-ja.tsv and out-en.tsv.
    if (sizesPath) std::ofstream(fmt::format("{}-{}.tsv", sizesPath, language)) << sizes.str();
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, ShippedTexts,
                         testing::Values(SystemLanguage::Japanese, SystemLanguage::English));

}  // namespace
}  // namespace cinder

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/ui/font.h"
#include "engine/ui/geometry.h"
#include "views/cards/card_controller.h"
#include "views_test.h"

namespace cinder {
namespace {

bool IsDigit(char32_t code) {
    return u_isdigit(static_cast<UChar32>(code));
}

bool IsNounLetter(char32_t code) {
    return u_isalpha(static_cast<UChar32>(code)) && !(code >= U'\u3041' && code <= U'\u309F');
}

// A number and the counter after it, or without one the noun before it.
bool PartsNumber(const std::vector<Letter>& letters, size_t at) {
    if (IsDigit(letters[at - 1].code) && IsNounLetter(letters[at].code)) return true;
    if (!IsDigit(letters[at].code) || !IsNounLetter(letters[at - 1].code)) return false;
    size_t after = at;
    while (after < letters.size() && IsDigit(letters[after].code)) ++after;
    return after == letters.size() || !IsNounLetter(letters[after].code);
}

// Where a line may end without cutting a dictionary word or parting a number from its noun or counter, found with
// the library's own iterators rather than the layout's rules.
std::vector<bool> WholeWordEnds(const std::vector<Letter>& letters) {
    icu::UnicodeString text;
    std::vector<size_t> letterAt;
    for (size_t i = 0; i < letters.size(); ++i) {
        letterAt.resize(static_cast<size_t>(text.length()), SIZE_MAX);
        letterAt.push_back(i);
        text.append(static_cast<UChar32>(letters[i].code));
    }
    letterAt.resize(static_cast<size_t>(text.length()), SIZE_MAX);
    letterAt.push_back(letters.size());

    std::vector<bool> wordEnds(letters.size() + 1), lineEnds(letters.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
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
    for (size_t i = 1; i < letters.size(); ++i) ends[i] = wordEnds[i] && lineEnds[i] && !PartsNumber(letters, i);
    ends[letters.size()] = true;
    return ends;
}

// The fewest lines in which the letters fit that width, ending only where `ends` allows.
size_t FewestLines(const std::vector<Letter>& letters, const std::vector<bool>& ends, float size, float width) {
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
        if (pen > width + 0.05f && letters[i].code > U' ') {
            if (lastEnd == 0 || atLastEnd == 0) return SIZE_MAX;
            ++count;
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
            const bool endsParagraph = line.end == letters.size() || letters[line.end - 1].code == U'\n';
            EXPECT_TRUE(endsParagraph || ends[line.end]) << name << " cuts a word: " << StripTags(text.GetText());
        }
        const Vec2 room = RectSize(text.GetObject());
        const float larger = layout.fontSize + 2;
        if (larger <= text.Size) {
            const size_t lines = FewestLines(letters, ends, larger, room.x);
            const float height = lines == SIZE_MAX
                                     ? INFINITY
                                     : static_cast<float>(lines - 1) * larger * text.LineSpacing + larger * 1.2f;
            EXPECT_GT(height, room.y + 1) << name << " would fit at " << larger << ": " << StripTags(text.GetText());
        }
        shrunk[text.Size - layout.fontSize]++;
        if (const char* path = std::getenv("CINDER_TEXT_SIZES")) {
            sizes << name << '\t' << layout.fontSize << '\n';
            if (!sizesPath) sizesPath = path;
        }
    }

    std::map<float, int> shrunk;
    std::ostringstream sizes;
    const char* sizesPath = nullptr;
};

TEST_P(ShippedTexts, CardTextsKeepWordsWholeAtTheLargestSizeThatFits) {
    auto& card = Make<CardController>("use: views/card");
    for (const SkillParams* skill : SkillData::Instance().GetAllSkillParamList()) {
        if (skill->IsCondition) continue;
        card.SetSkill(-1, hero, std::make_shared<SkillRecord>(skill->ID), {}, {});
        card.ShowSkill(false);
        Check(*card.GetObject().Find("Face/CardText")->GetComponent<Text>(), skill->ID);
    }
    std::string report;
    for (const auto& [points, count] : shrunk) report += fmt::format(" {} by {}", count, points);
    std::cout << "Card texts shrunk (" << (GetParam() == SystemLanguage::Japanese ? "ja" : "en") << "):" << report
              << '\n';
    if (sizesPath)
        std::ofstream(fmt::format("{}-{}.tsv", sizesPath, GetParam() == SystemLanguage::Japanese ? "ja" : "en"))
            << sizes.str();
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, ShippedTexts,
                         testing::Values(SystemLanguage::Japanese, SystemLanguage::English));

}  // namespace
}  // namespace cinder

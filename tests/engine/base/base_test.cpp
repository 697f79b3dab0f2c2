/*
 * Checks the basic helpers by their results: numbers and colours read from text, content files,
 * the log and the mapping of a window to the canvas. The parsers answer a bad text with an empty
 * result, while reading bad content throws. Log, Content and Screen are reached through static
 * calls, so what one test sets there can outlast it.
 */
#include <gmock/gmock.h>

#include "engine/base/color.h"
#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/base/strings.h"
#include "support/engine/temp_folder.h"

namespace cinder {
namespace {

TEST(Strings, OnlyAWholeTextIsANumber) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    // 2147483648 is one more than an int holds, so overflow counts as no number too.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Color, IsReadFromDigitsOrThePalette) {
    EXPECT_EQ(ToHex(*ParseColor("#1a2")), "#11AA22FF");
    EXPECT_EQ(ToHex(*ParseColor("#10203040")), "#10203040");
    EXPECT_EQ(ToHex(*ParseColor("black/0.2")), "#00000033");
    for (const char* text : {"", "#", "#12345", "#12345g", "puce", "black/"}) EXPECT_FALSE(ParseColor(text)) << text;
}

TEST(Content, NoPathLeavesItsFolders) {
    const TempContent content;
    const std::string file = content.Write("notes/a.txt", "mine");

    EXPECT_EQ(Content::Read("notes/a.txt"), "mine");
    EXPECT_FALSE(Content::Find(file));
    EXPECT_FALSE(Content::Find("notes/../notes/a.txt"));
    EXPECT_THROW(Content::Read("notes"), DataError);
}

TEST(Log, ListenersHearLinesWhileSubscribedButNotTheirOwn) {
    std::vector<std::string> heard;
    Log::Subscription subscription = Log::Subscribe([&](const std::string& text, LogType) {
        heard.push_back(text);
        // A line logged from inside the listener must not come back to it, or this would recurse
        // without end.
        Log::Message("echo");
    });
    Log::Message("floor {}", 3);
    subscription.reset();
    Log::Message("unheard");

    EXPECT_THAT(heard, testing::ElementsAre("floor 3"));
}

TEST(Screen, AWideWindowGetsBarsAndATallOneMoreCanvas) {
    Screen::SetWindow({1920, 960});
    // The height of 960 allows a width of 960 * 9 / 16 = 540, which leaves (1920 - 540) / 2 = 690
    // pixels of bar on each side.
    EXPECT_EQ(Screen::Viewport(), (Rect{{690, 0}, {1230, 960}}));
    EXPECT_EQ(Screen::FromPixels({960, 240}), Vec2(540, 480));

    Screen::SetWindow({540, 1200}, 50, 20);
    EXPECT_EQ(Screen::Size(), Vec2(1080, 2400));
    // One pixel is two units here, so 50 pixels at the top bring 2400 down to 2300 and 20 at the
    // bottom become 40.
    EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 40}, {1080, 2300}}));
    Screen::SetWindow({540, 960});
}

}  // namespace
}  // namespace cinder

/*
 * Plays the screens between one run and the next: the power-up shop, the result screen and the
 * endings. Each test starts with StartAsVeteran, plants figures straight in the live records
 * through Play() or Team() and opens its screen with GoTo. It then compares what the screen shows
 * with the live record or with the copy that Stored() reads back from disk. A restart keeps the
 * data folder, so a second StartAsVeteran within a test carries on from what the first one stored,
 * and several tests rely on that.
 */
#include <set>

#include "engine/ui/text.h"
#include "menus_test.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/localize_data.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Prices, maxima and rates are read from the game's own parameters, so the expectations follow
// when the balance is changed.
int Tuning(std::string_view id) {
    return GameData::Instance().GetGameParamsValue(id);
}

using PowerUp = MenusTest;

TEST_F(PowerUp, EachLevelCostsMoreAndNoneIsSoldOnCredit) {
    StartAsVeteran();
    const int cost = Tuning("PowerUp4_Cost");
    // Level one takes cost and level two takes 2 * cost. With a cost of 10, the 30 souls are gone
    // after two presses, and the third level, priced at 30, must be refused.
    Play().Soul = cost + 2 * cost;
    game->GoTo(SceneName::PowerUp);
    game->Press("PowerUp4");
    game->Press("PowerUp4");
    EXPECT_FALSE(game->HasPlayed("effects/error"));
    game->Press("PowerUp4");

    EXPECT_TRUE(game->HasPlayed("effects/error"));
    EXPECT_EQ(Play().GetPowerup(4), 2);
    EXPECT_EQ(Play().Soul, 0);
    EXPECT_THAT(game->TextOf("PowerUp4/Price"), HasSubstr(std::to_string(3 * cost)));
    // Buying changes only the live record while the shop is open, so the disk still holds level
    // zero here.
    EXPECT_EQ(Stored()->GetPowerup(4), 0);
}

TEST_F(PowerUp, AllFifteenCanBeBoughtUpToTheirMaximumAndNoFurther) {
    StartAsVeteran();
    Play().Soul = 1'000'000;
    game->GoTo(SceneName::PowerUp);
    for (int no = 0; no < 15; ++no) {
        const std::string tile = "PowerUp" + std::to_string(no);
        const int max = Tuning(tile + "_Max");
        // The loop taps max + 1 times; the last tap falls on a full tile and must not raise the
        // level.
        for (int press = 0; press <= max; ++press) game->Tap(tile);
        EXPECT_EQ(Play().GetPowerup(no), max) << tile;
        EXPECT_THAT(game->TextOf(tile), HasSubstr("MAX"));
    }
}

using Result = MenusTest;

TEST_F(Result, BanksTheSoulsWithTheirBonusExactlyOnce) {
    StartAsVeteran();
    // The bonus is a percentage rounded up by adding 99 before the division. At a rate of 20, 7
    // souls give (140 + 99) / 100 = 2 more, so 9 in all.
    const int gain = 7 + (7 * Tuning("GameOverSoulUpRate") + 99) / 100;
    Play().Soul = 100;
    Team().SetSoul(7);
    game->GoTo(SceneName::Result);

    // The player quits before anything has been counted out.
    Restart();
    PressStart();
    game->WaitForScene(SceneName::Result);
    // The way out stays hidden until the count is over, so the player cannot leave halfway through
    // it.
    EXPECT_FALSE(game->IsShown("ToTitle"));
    game->WaitUntilShown("ToTitle");
    EXPECT_THAT(game->TextOf("Souls"), HasSubstr(std::to_string(gain)));
    game->Press("ToTitle");
    game->WaitForScene(SceneName::Title);
    // The result was opened twice, once before the restart and once after, yet the gain is added
    // to the 100 a single time.
    EXPECT_EQ(Stored()->Soul, 100 + gain);
    EXPECT_EQ(Stored()->SceneName, SceneName::Title);
}

TEST_F(Result, CountsDownToTheFloorAndCallsOnlyADeeperOneARecord) {
    // The second pass starts on the same data folder, where floor 3 is already the record.
    // Reaching 3 again only equals it, so the mark must stay hidden.
    for (const bool isFirstTime : {true, false}) {
        StartAsVeteran();
        for (int floor = 0; floor < 3; ++floor) {
            game->GoTo(SceneName::Dungeon);
            Team().MoveFloor();
            GameManager::DungeonRecord().ResetDungeon({});
        }
        game->GoTo(SceneName::Dungeon);
        game->GoTo(SceneName::Result);
        game->WaitUntilShown("ToTitle");
        EXPECT_THAT(game->TextOf("Floor"), HasSubstr("3"));
        EXPECT_EQ(game->IsShown("NewRecord"), isFirstTime);
        EXPECT_EQ(Stored()->RecordFloor, 3);
        game->Press("ToTitle");
        game->WaitForScene(SceneName::Title);
    }
}

TEST_F(Result, CountsTheSoulsOneAFrameInPlayAndEndsWithinSecondsOnAnySavedFigure) {
    // The limits are sums of seconds. 300 souls at 60 a second take 5, which makes 8 in all;
    // INT_MAX gets 12 for its count, which makes 15, so it cannot go one by one.
    const std::pair<int, float> cases[] = {{300, 1 + 1 + 300 / 60.0f + 1}, {INT_MAX, 1 + 1 + 12 + 1}};
    for (const auto& [gainSoul, mostSeconds] : cases) {
        SCOPED_TRACE(gainSoul);
        StartAsVeteran();
        Play().GainSoul = gainSoul;
        game->GoTo(SceneName::Result);

        std::set<std::string> soulsShown;
        game->WaitUntil(
            [&] {
                // The set keeps each different text once, so its size tells how many figures the
                // count went through.
                if (game->IsShown("Souls")) soulsShown.insert(game->TextOf("Souls"));
                return game->IsShown("ToTitle");
            },
            mostSeconds + 0.5f, "the title button");
        EXPECT_THAT(game->TextOf("Souls"), HasSubstr(std::to_string(gainSoul)));
        // Steps of two souls a frame would leave only about 150 texts.
        if (gainSoul == 300) {
            EXPECT_EQ(soulsShown.size(), 300u) << "each soul, one a frame";
        }

        // Opening the game again, or the settings' way back to the title, leads here again, and it ends as soon.
        Restart();
        PressStart();
        game->WaitForScene(SceneName::Result);
        game->WaitUntilShown("ToTitle", mostSeconds + 1);
    }
}

using Ending = MenusTest;

TEST_F(Ending, EveryRouteTellsItsWholeStoryBeforeATouchLeadsOn) {
    using enum RootEventCode;
    for (const SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
        // The language is an option of the launch, so it has to be set before StartAsVeteran
        // starts the game again.
        options.engine.language = language;
        StartAsVeteran();
        for (const RootEventCode route : {A, B, C, D, E, F, G}) {
            SCOPED_TRACE(NameOf(route));
            Team().SetRootEventCode(route);
            game->GoTo(SceneName::Ending);
            const std::string closingLine =
                LocalizeData::GetLocalize("Title" + NameOf(route)) + " " + std::to_string(ToInt(route) + 1) + "/7";
            game->WaitUntil([&] { return game->ShowsText(closingLine); }, 90);
            // The closing line is up but the prompt is not, so this touch must be ignored. The
            // same touch after the prompt leads on to the result.
            game->Tap("TouchArea");
            EXPECT_FALSE(GameManager::Instance().IsChangingScene());

            for (const std::string& line : LocalizeData::GetLocalizeList("Epilogue" + NameOf(route))) {
                EXPECT_TRUE(game->ShowsText(line + "\n")) << line;
            }
            // Checked with the whole story on screen and in both languages, as the length of the
            // lines differs between them.
            EXPECT_FALSE(game->Find("Epilogue").GetComponent<Text>()->Overflows());
            game->WaitUntilShown("Prompt");
            game->Tap("TouchArea");
            game->WaitForScene(SceneName::Result);
        }
    }
    // Every route was ended twice, once in each language, on one data folder. The list must hold
    // each of them once, in the order first reached.
    EXPECT_THAT(Stored()->EndingList, ElementsAre(A, B, C, D, E, F, G));
}

}  // namespace
}  // namespace cinder

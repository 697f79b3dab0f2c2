/*
 * Plays the dungeon scene from its entrance and checks what its director shows there: the
 * prologue, the herb, the review request and the warning of cold. Most tests prepare the records
 * and the map first and enter afterwards, since the scene works from what it finds on arrival.
 */
#include "dungeon_test.h"
#include "rules/floors/dungeon_data.h"
#include "rules/sheets/game_data.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using Director = DungeonTest;

TEST_F(Director, ThePrologueStepsAsideWhileTheHeroLooksUp) {
    // The fixture marks the prologue as seen; this puts it back so that it plays on entering.
    GameManager::PlayRecord().IsPrologue = false;
    Enter();
    game.Press("NextPage");
    game.Tap("NextPage");
    game.Tap("NextPage");
    EXPECT_EQ(game.TextOf("Page"), Localized("Prologue2"));

    game.Tap("NextPage");
    game.Wait(2.5f);
    // The window is transparent while the head tilts up, and a touch in this time must not turn
    // the page.
    game.TapAt({540, 960});
    EXPECT_EQ(game.Find("AwakeWindow").alpha, 0);
    EXPECT_LT(game.Find("Party/Head").rotation.x, -45);

    game.Wait(1);
    game.Tap("NextPage");
    EXPECT_EQ(game.TextOf("Page"), Localized("Prologue3"));
    EXPECT_FALSE(GameManager::PlayRecord().IsPrologue);
}

TEST_F(Director, OffersTheHerbAfterEnoughSteps) {
    GoDownTo(GameData::Instance().GetGameParamsValue("HerbFloor"));
    Draw(". @");
    // One step short of the number, so the single move up the two-cell map reaches it.
    Team().SetMoveNum(GameData::Instance().GetGameParamsValue("HerbNum") - 1);
    Enter();
    EXPECT_FALSE(game.IsShown("HerbButton"));
    Move(Key::Up);
    game.Tap("HerbButton");
    EXPECT_TRUE(game.IsShown("HerbWindow"));
}

TEST_F(Director, AsksForAReviewFromTheThirdGame) {
    Draw("@");
    for (const int games : {2, 3}) {
        GameManager::PlayRecord().Review = games;
        Enter();
        EXPECT_EQ(game.IsShown("ReviewWindow"), games == 3);
    }
}

TEST_F(Director, IsWarnedOfTheColdOnlyOnArrival) {
    const std::pair<const char*, std::string> cases[] = {
        {"0.2", ""}, {"0.4", Localized("Cold1")}, {"0.8", Localized("Cold2")}, {"0.9", Localized("Cold3")}};
    for (const auto& [temperature, warning] : cases) {
        // Must come before Draw, which reads its row from this table. Only the temperature differs
        // between the cases.
        DungeonData::Replace(
            {}, Sheet(fmt::format("ID,A,Floor,Size,MaxWeight,Temp\nDungeon01,TRUE,1,9,M,{}", temperature)));
        Draw("@");
        Enter();
        game.Wait(3);
        EXPECT_THAT(game.TextOf("ColdWarning"), testing::StartsWith(warning.substr(0, 12)));
        // Needed for the case without a warning, since any text starts with an empty one.
        EXPECT_EQ(game.TextOf("ColdWarning").empty(), warning.empty());
    }
    // Enters the same floor again without a new map, so this is no arrival and the text stays
    // empty.
    Enter();
    game.Wait(2);
    EXPECT_EQ(game.TextOf("ColdWarning"), "");
}

TEST_F(Director, GoesBackToTheTitleWhenTheTableYieldsNoFloor) {
    GoDownTo(99);
    game.GoTo(SceneName::Title);
    GameManager::Instance().LoadSceneFadeOut(SceneName::Dungeon);
    game.WaitUntil([&] { return !game.Errors().empty(); });
    game.WaitForScene(SceneName::Title);
    EXPECT_FALSE(GameManager::DungeonRecord().IsInit());
    // The error was expected. Left in the list, it would fail the test in the fixture's
    // destructor.
    game.Errors().clear();
}

}  // namespace
}  // namespace cinder

/*
 * Plays through the title screen, from loading and consent to the start menu, and then through the
 * review window, which a second fixture opens over a stage. The tests act by touches and keys and
 * judge by what is shown, played, recorded or requested from the platform. Many depend on timing,
 * so the waits between the inputs are part of what is tested.
 */
#include "core/windows/canvas_base_controller.h"
#include "engine/scene/world.h"
#include "menus_test.h"
#include "rules/sheets/prefab_data.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using Title = MenusTest;

TEST_F(Title, ShowsItsProgressAndTakesNoTouchUntilItHasLoaded) {
    Launch();
    World::Current().LoadScene("Title");
    // Waits for the loading text so that the tap below surely falls into the loading phase.
    game->WaitUntil([&] { return game->ShowsText("LOADING... "); });
    EXPECT_FALSE(game->IsShown("StartPrompt"));
    game->Tap("TouchArea");
    EXPECT_FALSE(GameManager::Instance().IsModal());

    game->WaitUntilShown("StartPrompt");
    EXPECT_FALSE(game->ShowsText("LOADING"));
    EXPECT_THAT(game->TextOf("Version"), testing::HasSubstr("_PC"));
    EXPECT_FALSE(game->IsShown("DevelopMark") || game->IsShown("DebugMark"));
    EXPECT_TRUE(game->VolumeOf("music/title"));
}

TEST_F(Title, AsksForConsentUntilItIsGivenAndNeverAgain) {
    options.settings = "privacyPolicyPage: https://example.org/privacy";
    Restart();
    game->Press("TouchArea");
    game->Press("ReadPolicy");
    EXPECT_THAT(Requests().openedUrls, ElementsAre("https://example.org/privacy"));
    game->Press("Disagree");
    // Disagreeing stores no consent, so this touch brings the question back instead of the start
    // menu, and Agree can be pressed next.
    game->Press("TouchArea");
    EXPECT_FALSE(game->IsShown("StartMenu"));
    game->Press("Agree");

    // Shows that the consent was stored and not just remembered by the running game.
    Restart();
    game->Press("TouchArea");
    EXPECT_TRUE(game->IsShown("StartMenu"));
    EXPECT_FALSE(game->IsShown("PrivacyPolicyWindow"));
}

TEST_F(Title, AMenuReopenedWhileItClosesStaysOpen) {
    StartAsVeteran();
    game->Press("TouchArea");
    game->Press("StartMenu/CloseButton");
    // The tap comes 0.3 seconds into the closing. Waiting a further second gives a close that was
    // not cancelled time to take the menu away.
    game->Wait(0.3f);
    game->Tap("TouchArea");
    game->Wait(1);
    EXPECT_TRUE(game->CanTap("StartButton"));

    game->Press("StartMenu/CloseButton");
    game->WaitUntilGone("StartMenu", 1);
}

TEST_F(Title, OneKeyPressOpensTheMenuAndFurtherOnesStartOnce) {
    StartAsVeteran();
    Play().Soul = 1;
    game->PressKey(Key::Enter);
    game->Wait(1);
    EXPECT_FALSE(game->HasPlayed("effects/start"));

    // The menu is open by now, so the first of these presses starts the game and the other two
    // must be swallowed, which the single start sound shows.
    for (int i = 0; i < 3; ++i) game->PressKey(Key::Enter);
    game->WaitForScene(SceneName::PowerUp);
    EXPECT_EQ(std::ranges::count(game->PlayedSounds(), "effects/start"), 1);
}

class Review : public MenusTest {
protected:
    // Launches anew and opens the window straight from its prefab, so an answer given earlier in
    // the same test does not keep it from appearing. The store page has to be set before Launch.
    void Ask() {
        options.settings = "storePage: https://example.org/store";
        Launch();
        game->OpenStage();
        Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasReviewPrefab).Open();
        game->WaitUntilTappable("Star1");
    }
    // This is an action as well as a question: where the window may close, the call closes it. The
    // half second leaves time for that.
    bool ClosesAtATouchBesideIt() {
        game->TapAt({540, 1850});
        game->Wait(0.5f);
        return !game->IsShown("ReviewWindow");
    }
};

TEST_F(Review, ThreeStarsAreThankedAndFourLeadToTheStore) {
    Ask();
    EXPECT_FALSE(ClosesAtATouchBesideIt());
    game->Tap("Star3");
    // The first star is final. Star5 must change nothing, so the record stays at -3, the chosen
    // count negated.
    game->Tap("Star5");
    EXPECT_EQ(Play().Review, -3);
    EXPECT_FALSE(game->IsShown("Refuse") || game->IsShown("OpenStore"));
    EXPECT_TRUE(ClosesAtATouchBesideIt());

    Ask();
    game->Tap("Star4");
    // Four stars keep the window open until the player chooses what to do, whereas three let a
    // touch beside it close it.
    EXPECT_FALSE(ClosesAtATouchBesideIt());
    game->Press("OpenStore");
    EXPECT_EQ(Play().Review, -4);
    EXPECT_THAT(Requests().openedUrls, ElementsAre("https://example.org/store"));

    Ask();
    game->Tap("Refuse");
    EXPECT_EQ(Play().Review, -99);
    game->WaitUntilGone("ReviewWindow");
}

}  // namespace
}  // namespace cinder

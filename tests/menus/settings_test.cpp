/*
 * Drives the settings window in a running game by pressing, dragging and tapping named objects,
 * then reads back volumes, texts, stored records and the requests made to the platform. A test
 * that needs special options fills them in before Launch or Restart, and then opens the window
 * with Open or the Escape key. Restart also serves as the proof of storage: what survives it was
 * written, and what does not was held in memory.
 */
#include "engine/scene/world.h"
#include "engine/ui/geometry.h"
#include "menus_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class SettingsWindow : public MenusTest {
protected:
    void Open() {
        game->Press("SettingsButton");
        game->WaitUntilTappable("Quit");
    }
    // Drags from 40 units inside the slider's right end to its centre, so the tests expect half of
    // the starting volume. The window must be open, or there is no slider to find.
    void TurnMusicDown() {
        const Rect slider = ScreenRect(game->Find("MusicSlider"));
        game->Drag({slider.max.x - 40, slider.Center().y}, slider.Center());
    }
    // A missing track reads as -1, which cannot pass for silence: with full at -1, the tests would
    // compare -1 with -0.5 and fail.
    float MusicVolume() { return game->VolumeOf("music/title").value_or(-1); }
};

TEST_F(SettingsWindow, AVolumeActsAtOnceAndIsStoredOnlyByClosing) {
    Restart();
    const float full = MusicVolume();
    Open();
    TurnMusicDown();
    EXPECT_NEAR(MusicVolume(), full / 2, 0.01);

    // The window is still open here, so this restart drops the halved volume. Below, the same drag
    // followed by Escape keeps it.
    Restart();
    EXPECT_EQ(MusicVolume(), full);
    Open();
    TurnMusicDown();
    game->PressKey(Key::Escape);
    game->WaitUntilGone("SettingsWindow");

    Restart();
    EXPECT_NEAR(MusicVolume(), full / 2, 0.01);
}

TEST_F(SettingsWindow, OffersSavingAndTheAccountOnlyOnceTheGameHasLoaded) {
    options.isDebugBuild = true;
    Launch();
    World::Current().LoadScene("Title");
    game->Step(2);
    game->PressKey(Key::Escape);
    // Pins the moment under test: the window is up while the play record is still loading. Without
    // this check the hidden buttons could have another cause.
    ASSERT_FALSE(GameManager::Instance().IsPlayRecordLoad());
    ASSERT_TRUE(game->IsShown("SettingsWindow"));
    for (const char* button : {"Save", "Account", "GiveUp", "GetSkill"}) EXPECT_FALSE(game->IsShown(button)) << button;

    game->WaitUntilTappable("Account");
    EXPECT_FALSE(game->IsShown("GiveUp"));
    // Changed in memory only, so the 12 found in the stored record must come from Save.
    Play().Soul = 12;
    game->Press("Save");
    EXPECT_EQ(Stored()->Soul, 12);
}

TEST_F(SettingsWindow, ReachesThePlatform) {
    options.settings = "{infoPage: 'https://example.org/', privacyPolicyPage: ''}";
    Restart();
    Open();
    // The order counts: FullScreen before Windowed gives true, then false, and Quit comes last.
    for (const char* button : {"About", "Policy", "FullScreen", "Windowed", "Quit"}) game->Tap(button);
    EXPECT_THAT(Requests().openedUrls, ElementsAre("https://example.org/"));
    EXPECT_THAT(Requests().fullScreenChanges, ElementsAre(true, false));
    EXPECT_TRUE(Requests().hasQuit);
}

TEST_F(SettingsWindow, APhonesReleaseBuildHasNoToolsAndNoWindowModes) {
    // The isDebug setting is on while options.isDebugBuild is left alone, so the setting by itself
    // must not bring up the tools.
    options.settings = "systemData: {isPC: false, isDebug: true}";
    Restart();
    game->GoTo(SceneName::PowerUp);
    Open();
    for (const char* button : {"FullScreen", "ShowLog", "GiftBox", "Account", "GiveUp"}) {
        EXPECT_FALSE(game->IsShown(button)) << button;
    }
    game->Press("ToTitle");
    game->WaitForScene(SceneName::Title);
}

TEST_F(SettingsWindow, TheGiftBoxOffersTheListedItems) {
    options.isDebugBuild = true;
    options.settings = "systemData: {isDebug: true, giftItem: [NapaSolna]}";
    Restart();
    Open();
    game->Press("GiftBox");
    game->WaitUntilGone("SettingsWindow");
    EXPECT_TRUE(GameManager::Instance().IsModal());
    EXPECT_TRUE(game->ShowsText("100"));
}

TEST_F(SettingsWindow, TheToolsShowFillAndEmptyTheLogAndOpenTheDeck) {
    options.isDebugBuild = true;
    Restart();
    const Text& log = *GameManager::Instance().LogText;
    Open();
    game->Press("ShowLog");
    game->Press("ClearLog");
    game->Step();
    EXPECT_TRUE(log.GetObject().IsShown());
    EXPECT_EQ(log.GetText(), "");
    game->Press("LogVersion");
    game->Step();
    EXPECT_THAT(log.GetText(), testing::HasSubstr("GameData : Game : "));
    game->Press("ShowLog");
    game->Step();
    EXPECT_FALSE(log.GetObject().IsShown());

    // The first pass uses the window opened above. Choosing a tool closes it, so each pass ends
    // with a restart and a fresh Open for the next one.
    for (const auto& [tool, action] : {std::pair{"ForgetSkill", "ForgetCard"}, {"GetSkill", "GetCard"}}) {
        game->Press(tool);
        game->WaitUntilGone("SettingsWindow");
        game->Press("Cards/Card");
        EXPECT_TRUE(game->IsShown(action)) << tool;
        Restart();
        Open();
    }
}

}  // namespace
}  // namespace cinder

/*
 * Checks that input becomes steering values and that music and effects start, stop and keep their
 * volume. The input tests move a pointer or press a key and read the fields of InputManager; the
 * sound tests call SoundManager, step the game once and ask what is heard.
 */
#include <gtest/gtest.h>

#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "support/game/game.h"

namespace cinder {
namespace {

TEST(InputPolling, ADragSteersFromWhereItBeganUntilItLifts) {
    Game game;
    game.OpenStage();
    const InputManager& input = InputManager::Instance();
    const Vec2 start(500, 900);

    game.PointerDown(start);
    // The offset (80, 60) has length 100, so the vertical share is 0.6, while 80 across is still
    // too short to steer.
    game.PointerMove(start + Vec2(80, 60));
    EXPECT_EQ(input.HorizontalDrag, 0);
    EXPECT_NEAR(input.VerticalDrag, 0.6, 0.01);
    // Now 120 across is enough and gives 120 / 123.7 = 0.97. A vertical offset of 30 is too short
    // to count, so that axis keeps its earlier 0.6.
    game.PointerMove(start + Vec2(120, 30));
    EXPECT_NEAR(input.HorizontalDrag, 0.97, 0.01);
    EXPECT_NEAR(input.VerticalDrag, 0.6, 0.01);
    game.PointerUp();
    EXPECT_EQ(input.HorizontalDrag, 0);
    EXPECT_EQ(input.VerticalDrag, 0);
}

TEST(InputPolling, KeysCountOnADesktopBuildAloneAndAPressIsLatched) {
    for (const bool isPC : {true, false}) {
        Game game({.settings = fmt::format("systemData: {{isPC: {}}}", isPC)});
        game.OpenStage();
        const InputManager& input = InputManager::Instance();
        game.KeyDown(Key::Right);
        EXPECT_EQ(input.HorizontalDown_L, isPC ? 1 : 0);
        // The down value lasts until the next step, while the raw value stays as long as the key
        // is held.
        game.Step();
        EXPECT_EQ(input.HorizontalDown_L, 0);
        EXPECT_EQ(input.HorizontalRawL, isPC ? 1 : 0);
    }
}

TEST(Sound, VolumesActAtOnceAndLastOnlyOnceSaved) {
    // The folder is declared outside the inner block so that it outlives the first game and hands
    // its saved volume to the second.
    const TempFolder folder;
    {
        Game game({.engine = {.dataFolder = folder.Path()}});
        game.OpenStage();
        SoundManager& sound = SoundManager::Instance();
        sound.PlayTitleBGM();
        sound.SetBGMVolume(1.5f);
        game.Step();
        EXPECT_EQ(game.VolumeOf("music/title"), 0.25f);
        sound.SetBGMVolume(0.5f);
        EXPECT_EQ(sound.BGMVolume(), 1);
        sound.SaveVolume();
    }
    Game game({.engine = {.dataFolder = folder.Path()}});
    game.OpenStage();
    SoundManager::Instance().PlayBlizzard();
    game.Step();
    EXPECT_EQ(game.VolumeOf("music/wind"), 0.125f);
}

TEST(Sound, APieceThatIsPlayingGoesOnAndAnotherReplacesIt) {
    Game game;
    game.OpenStage();
    SoundManager& sound = SoundManager::Instance();
    sound.PlayTitleBGM();
    sound.PlayTitleBGM();
    sound.PlaySE("NoSuchEffect");
    sound.PlayBattleBGM();
    sound.PlaySE(SECode::Win);
    game.Step();
    // The repeated title call adds no second entry and the unknown effect is passed over without
    // one.
    EXPECT_EQ(game.PlayedSounds(), (std::vector<std::string>{"music/title", "music/battle", "effects/win"}));
    EXPECT_FALSE(game.VolumeOf("music/title"));
}

}  // namespace
}  // namespace cinder

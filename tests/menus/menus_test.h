#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "rules/run/play_record.h"
#include "rules/run/saved_game.h"
#include "support/game/game.h"

namespace cinder {

// One installation of the game, which can be quit and started again.
class MenusTest : public testing::Test {
protected:
    MenusTest() { options.engine.dataFolder = _dataFolder.Path(); }
    void TearDown() override { Quit(); }

    // Before its first scene.
    void Launch() {
        Quit();
        game.emplace(options);
    }
    void Restart() {
        Launch();
        game->Boot();
    }
    // On the title, with the consent given and the first story and help pages behind the player.
    void StartAsVeteran() {
        Restart();
        Play().PrivacyPolicy = Play().IsPrologue = true;
        Play().Review = -5;
        using enum TutorialType;
        Play().TutorialList = {Move1, Search, Door, Survive1, Survive3, Survive4, Battle1, Reward, Ladder, Junk};
    }
    void PressStart() {
        game->Press("TouchArea");
        game->Press("StartButton");
    }

    static PlayRecord& Play() { return GameManager::PlayRecord(); }
    static TeamRecord& Team() { return GameManager::TeamRecord(); }
    static std::shared_ptr<PlayRecord> Stored() {
        return ReadSavedGame(SaveLoadManager::Instance().Read(SavedGameKey()).Text);
    }
    const PlatformRequests& Requests() { return game->GetEngine().Requests(); }

private:
    void Quit() {
        if (game) {
            EXPECT_THAT(game->Errors(), testing::IsEmpty());
        }
        game.reset();
    }

    TempFolder _dataFolder;

protected:
    GameOptions options;
    std::optional<Game> game;
};

}  // namespace cinder

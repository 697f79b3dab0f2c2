/*
 * Drives the game's hub through scene changes and game overs, and checks what the log shows when
 * an error comes in. The fixture writes small templates for Town, Map and Result, so that the
 * tests load those scenes without their real content. A test asks the hub for a change, lets game
 * time pass with the waiting calls, and then reads what is on screen, whether the hub is modal and
 * what the play record holds.
 */
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "core/windows/info_manager.h"
#include "engine/base/clock.h"
#include "engine/scene/registry.h"
#include "rules/run/play_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/localize_data.h"
#include "support/game/game.h"

namespace cinder {
namespace {

// The least a scene needs to run: it reports itself to DataManager on Start, and lifts the curtain
// when it is told to begin.
class BareDirector final : public Component, public IDirector {
    void Start() override { DataManager::StartScene(this); }

public:
    void StartDirector() override { GameManager::Instance().ClearCurtain(); }
};

struct SceneChange : testing::Test {
    SceneChange() {
        for (const char* scene : {"Town", "Map", "Result"}) {
            content.Write(fmt::format("templates/scenes/{}.yaml", scene),
                          "children: [{use: core/services}, {BareDirector: ~}]");
        }
        // The templates name BareDirector only as text, so the type has to be registered before
        // one of them is loaded.
        RegisterComponents<BareDirector>();
        game.OpenStage();
    }

    static GameManager& Hub() { return GameManager::Instance(); }

    // Declared before game, so it is built first and destroyed last; the game does not outlive its
    // content.
    TempContent content;
    Game game;
};

TEST_F(SceneChange, FadesShowsItsLineWaitsAndLoadsOnceWhileStayingModal) {
    const GameManager* firstHub = &Hub();
    InfoManager::Instance().ShowDialog("left open");
    const double start = Clock::Now();
    // The line appears after the 1 second fade and stays for 3, which puts Town at about 4.1
    // seconds. The request for Map comes while this change is under way and must be dropped.
    Hub().LoadSceneFadeOut(SceneName::Town, 1, "Mind the cold.", 3);
    Hub().LoadSceneEncount(SceneName::Map);
    EXPECT_FALSE(Hub().Director);

    game.Wait(0.9f);
    EXPECT_FALSE(game.ShowsText("Mind the cold."));
    EXPECT_FALSE(game.CanTap("Dialog/Dismiss"));
    game.Wait(0.3f);
    EXPECT_TRUE(game.ShowsText("Mind the cold."));
    EXPECT_TRUE(Hub().IsModal());

    game.WaitForScene(SceneName::Town);
    EXPECT_NEAR(Clock::Now() - start, 4.1, 0.1);
    EXPECT_FALSE(Hub().IsModal());
    EXPECT_FALSE(game.IsShown("Curtain"));
    EXPECT_EQ(&Hub(), firstHub);
    EXPECT_EQ(game.FindAll("Hub").size(), 1);
}

TEST_F(SceneChange, ReusesACurtainThatIsStillUp) {
    Hub().LoadSceneEncount(SceneName::Town);
    game.WaitUntil([&] { return game.IsIn(SceneName::Town); });
    ASSERT_TRUE(game.IsShown("Curtain"));
    game.GoTo(SceneName::Map);
    EXPECT_FALSE(Hub().IsModal());
}

TEST_F(SceneChange, TheFirstCauseOfDeathStandsAndLeadsToTheResult) {
    // The thirst text further down belongs to this first call; the lost battle after it must
    // neither replace the cause nor open a second window.
    Hub().LostSurvival(1);
    Hub().LostBattle();
    game.WaitUntilShown("GameOver", 2.1f);
    game.Wait(4.5f);
    // Too early: the prompt is not up yet, so this tap must change nothing, although the record
    // already names Result as the scene.
    game.Tap("GameOver/Shroud");
    EXPECT_FALSE(Hub().IsChangingScene());
    EXPECT_EQ(game.FindAll("GameOver").size(), 1);
    EXPECT_EQ(GameManager::PlayRecord().SceneName, SceneName::Result);

    game.WaitUntilShown("GameOver/Prompt");
    EXPECT_TRUE(game.ShowsText(LocalizeData::GetLocalize("GameOver_Thirst")));
    game.Tap("GameOver/Shroud");
    game.WaitForScene(SceneName::Result);
}

TEST_F(SceneChange, CancelsAGameOverThatIsDueAndLetsNoRunEnd) {
    // The scene change has to cancel the game over this call made due, and the battle lost during
    // the change must not start another. The record still naming Title shows that neither loss
    // wrote Result into it.
    Hub().LostSurvival(0);
    Hub().LoadSceneFadeOut(SceneName::Town);
    GameManager::PlayRecord().InitPlayRecord();
    Hub().LostBattle();
    game.Wait(4);
    EXPECT_FALSE(game.IsShown("GameOver"));
    EXPECT_FALSE(GameManager::TeamRecord().IsDie());
    EXPECT_EQ(GameManager::PlayRecord().SceneName, SceneName::Title);
}

TEST(LogCapture, AnErrorOpensADialogInTheDebugBuildAlone) {
    for (const bool isDebug : {false, true}) {
        Game game({.isDebugBuild = isDebug});
        game.OpenStage();
        Log::Warning("mild");
        EXPECT_FALSE(game.IsShown("Dialog"));
        Log::Error("grave");
        game.Wait(0.3f);
        EXPECT_EQ(game.ShowsText("Error\ngrave"), isDebug);

        GameManager::Instance().ShowLog();
        game.Step();
        // Both messages reach the log in either build, in the order they came; only the dialog
        // depends on the build.
        EXPECT_TRUE(game.TextOf("LogText").find("mild\ngrave") != std::string::npos);
    }
}

}  // namespace
}  // namespace cinder

// The menus together with the dungeon: how runs begin, are left and end.

#include "engine/storage/preference_store.h"
#include "engine/ui/geometry.h"
#include "menus_test.h"
#include "rules/sheets/localize_data.h"
#include "support/game/arrange.h"
#include "views/tutorial/canvas_tutorial_controller.h"
#include "views/tutorial/tutorial_pointer.h"

namespace cinder {
namespace {

// Souls live in two purses here: Team().Soul() holds what the current run has gathered, and
// Play().Soul what is banked for good. The tests mostly check which of the two survives a death, a
// restart or a give-up.
class RunLoop : public MenusTest {
protected:
    // Expects an installation with no run under way and nothing banked, since the start button
    // would otherwise lead to another scene than the dungeon. The 40 souls belong to the run and
    // are not banked yet.
    void BeginRun() {
        StartAsVeteran();
        PressStart();
        game->WaitForScene(SceneName::Dungeon);
        Team().SetSoul(40);
    }
    // Death has to come from play: the hero walks up and down, 0.6 seconds a step, until hunger
    // kills her, for 24 seconds at most. The function must return void because ASSERT_TRUE leaves
    // it with a plain return.
    void StarveToDeath() {
        GameManager::HeroRecord().SurvivalStatus()[ToInt(SurvivalStatus::Hunger)] = -50;
        for (int step = 0; step < 40 && !Team().IsDie(); ++step) game->HoldKey(step % 2 ? Key::Down : Key::Up, 0.6f);
        ASSERT_TRUE(Team().IsDie());
    }
    // The start button picks the scene from the saved record, so the scene passed in is the
    // expectation being tested.
    void ResumeIn(SceneName scene) {
        PressStart();
        game->WaitForScene(scene);
    }
    // From the dungeon to the title, with the run's souls banked.
    void DieAndBankTheSouls() {
        StarveToDeath();
        game->WaitUntilShown("GameOver/Prompt");
        game->Tap("Shroud");
        game->Press("ResultScreen/ToTitle");
        game->WaitForScene(SceneName::Title);
    }
    // The short wait gives the message time to appear before its localized text is looked for.
    bool Tells(std::string_view key) {
        game->Wait(0.3f);
        return game->ShowsText(LocalizeData::GetLocalize(key));
    }
};

TEST_F(RunLoop, ADeathBuysPowerUpsForTheNextRun) {
    BeginRun();
    StarveToDeath();
    game->WaitUntilShown("GameOver/Prompt");
    game->Tap("Shroud");
    game->Press("ResultScreen/ToTitle");
    game->WaitForScene(SceneName::Title);
    const int banked = Play().Soul;
    // Nothing was banked before, so anything above the run's 40 is the bonus added by the result
    // screen.
    EXPECT_GT(banked, 40);

    ResumeIn(SceneName::PowerUp);
    game->Press("PowerUp4");
    game->Press("Descend");
    game->WaitForScene(SceneName::Dungeon);
    EXPECT_FALSE(Team().IsDie());
    // Descending has written the purchase to disk, and the price has left the banked souls with
    // it.
    EXPECT_EQ(Stored()->GetPowerup(4), 1);
    EXPECT_LT(Stored()->Soul, banked);
}

TEST_F(RunLoop, ACareerSetAsideUnderAWrongPasswordForSeveralStartsComesBackOnceUnderTheRightOne) {
    // Two runs, and an upgrade bought between them.
    BeginRun();
    DieAndBankTheSouls();
    ResumeIn(SceneName::PowerUp);
    game->Press("PowerUp4");
    game->Press("Descend");
    game->WaitForScene(SceneName::Dungeon);
    Team().SetSoul(40);
    DieAndBankTheSouls();
    SaveLoadManager::Instance().SetAccountID("first");
    // Taken after the account is set, as the whole record is compared with this text once it comes
    // back.
    const std::string career = ToJson(Play());

    // Settings with the wrong password cannot read it, and a new career begins, which plays for several starts.
    constexpr char WRONG[] = "wrongpwd123";
    // Settings are read at launch, so the password takes effect with the Restart that follows.
    options.settings = fmt::format("password: {}", WRONG);
    Restart();
    EXPECT_TRUE(Tells("SaveDamaged_INFO"));
    EXPECT_EQ(Play().Soul, 0);
    // The account goes aside together with the career it belongs to, so the new career starts
    // without one.
    EXPECT_FALSE(PreferenceStore::Current().Has(ACCOUNT_ID_KEY));
    SaveLoadManager::Instance().SetAccountID("second");
    StartAsVeteran();
    PressStart();
    game->WaitForScene(SceneName::Dungeon);
    // A different sum from the first career's 40, so that the two records cannot be mistaken for
    // each other.
    Team().SetSoul(5);
    DieAndBankTheSouls();
    const std::string meanwhile = ToJson(Play());
    // The unreadable career is reported once, at the start that set it aside. Later starts must
    // neither ask again nor touch the career now being played.
    for (int start = 0; start < 3; ++start) {
        Restart();
        EXPECT_FALSE(game->IsShown("Dialog"));
        EXPECT_EQ(ToJson(Play()), meanwhile);
    }

    // The right one brings the first career back with its account, and keeps the second aside with its own.
    options.settings.clear();
    Restart();
    EXPECT_TRUE(Tells("SaveRestored_INFO"));
    EXPECT_EQ(ToJson(Play()), career);
    EXPECT_EQ(ToJson(*Stored()), career);
    EXPECT_EQ(PreferenceStore::Current().GetString(ACCOUNT_ID_KEY), "first");
    const std::vector<std::string> aside = SaveLoadManager::Instance().SetAsideGameKeys();
    // Only the second career is left aside: the first left the list when it was restored.
    ASSERT_EQ(aside.size(), 1);
    // The second career was written under the wrong password, so it can be read back only with
    // that one.
    const StoredText set = EncryptedStore(PreferenceStore::Current(), WRONG).ReadAside(aside[0], SavedGameKey());
    EXPECT_EQ(set.Text, meanwhile);
    EXPECT_EQ(SaveLoadManager::Instance().SetAsideRecordOf(aside[0])->career.account, "second");
    EXPECT_EQ(SaveLoadManager::Instance().SetAsideRecordOf(aside[0])->reason, SetAsideReason::Restore);

    // The career that gave way never comes back by itself, even where it alone can be read.
    options.settings = fmt::format("password: {}", WRONG);
    Restart();
    EXPECT_TRUE(Tells("SaveDamaged_INFO"));
    // The second career had banked at least its 5 souls, so zero shows that a fresh one was begun.
    // Its reason, Restore, marks it as having given way, unlike the first, which was set aside
    // because it could not be read.
    EXPECT_EQ(Play().Soul, 0);
}

TEST_F(RunLoop, ARunUnderWayResumesInItsSceneEvenWithSoulsToSpend) {
    BeginRun();
    // Banked souls would otherwise send the start button to the power-up shop; a run under way has
    // to come first.
    Play().Soul = 100;
    game->Press("SettingsButton");
    game->Press("Save");
    Restart();
    ResumeIn(SceneName::Dungeon);
    EXPECT_EQ(Play().Soul, 100);
    // The run's souls come back as they were, still apart from the banked 100.
    EXPECT_EQ(Team().Soul(), 40);
}

TEST_F(RunLoop, ARunLostBehindTheSettingsResumesAtItsResult) {
    BeginRun();
    game->Press("SettingsButton");
    game->WaitUntilTappable("ToTitle");
    // The run is lost while the settings are open on top of it, which is why the test first waits
    // until they can be tapped.
    GameManager::Instance().LostSurvival(0);
    // Giving up would throw away the souls that the run has earned.
    game->WaitUntilGone("GiveUp", 0.1f);
    game->Tap("ToTitle");
    game->WaitForScene(SceneName::Title);

    Restart();
    ResumeIn(SceneName::Result);
    // Leaving by way of the title skipped the game-over screen, yet the 40 souls are banked with
    // their bonus.
    EXPECT_GT(Play().Soul, 40);
}

// Quitting, a kill or a power cut while the game-over screen is up must not bring the hero back.
TEST_F(RunLoop, AGameEndedOnTheGameOverScreenResumesAtTheResult) {
    // Each way to die is kept as a function, so that both go through the same restart while the
    // game-over screen is still waiting for a touch.
    const std::pair<const char*, std::function<void()>> deaths[] = {
        {"in battle",
         [&] {
             EnterBattle(*game, {"CaveRat"});
             GameManager::Instance().LostBattle();
         }},
        {"of hunger", [&] { StarveToDeath(); }},
    };
    for (const auto& [name, die] : deaths) {
        SCOPED_TRACE(name);
        // Each death needs a data folder of its own. The first one leaves banked souls and a
        // pending result, which would keep the next BeginRun from reaching the dungeon.
        const TempFolder installation;
        options.engine.dataFolder = installation.Path();
        BeginRun();
        die();
        game->WaitUntilShown("GameOver");
        Restart();
        ResumeIn(SceneName::Result);
        EXPECT_GT(Play().Soul, 40);
        // Ends the game while its data folder still exists, as the folder object goes out of scope
        // with this pass.
        game.reset();
    }
}

TEST_F(RunLoop, AGiveUpQuestionAskedBeforeTheHeroFellLeavesTheRunToItsResult) {
    BeginRun();
    Play().Soul = 100;
    EnterBattle(*game, {"CaveRat", "CaveRat"});
    // One life point against two monsters makes sure that the hero falls in their turn, while the
    // question is still open.
    GameManager::HeroRecord().SetLP(1);
    game->Press("EndTurnButton");
    game->Press("SettingsButton");
    game->Press("GiveUp");
    game->WaitUntilShown("Dialog/Yes");
    game->WaitUntil([] { return Team().IsDie(); }, 30, "the monsters to win");

    // The answer comes after the death, so it must no longer drop the run; its souls are still
    // there to be banked.
    game->Press("Dialog/Yes");
    EXPECT_GT(Team().Soul(), 0);
    game->WaitUntilShown("GameOver/Prompt");
    game->Tap("Shroud");
    game->Press("ResultScreen/ToTitle");
    game->WaitForScene(SceneName::Title);
    // 100 banked and 40 from the run make 140, and the bonus lifts the sum above it.
    EXPECT_GT(Play().Soul, 140);
}

TEST_F(RunLoop, GivingUpDropsTheRunAndKeepsWhatIsBanked) {
    BeginRun();
    Play().Soul = 100;
    game->Press("SettingsButton");
    game->Press("GiveUp");
    // A refusal closes only the question: the settings stay open, and GiveUp can be pressed again
    // at once.
    game->Press("Dialog/No");
    EXPECT_EQ(Team().Soul(), 40);
    game->Press("GiveUp");
    game->Press("Dialog/Yes");
    // Taken right after the answer, before the title appears. The disk already names the title, so
    // quitting during the change of scene would not bring the run back.
    const std::string newGame = ToJson(Play());
    EXPECT_EQ(Stored()->SceneName, SceneName::Title);

    game->WaitForScene(SceneName::Title);
    // Nothing that still runs while the dungeon closes may write into the new record.
    EXPECT_EQ(ToJson(Play()), newGame);
    EXPECT_EQ(Play().Soul, 100);
    EXPECT_EQ(Team().Soul(), 0);
}

TEST_F(RunLoop, TheDungeonsHelpPagesPointAtControlsAndLeaveThemClear) {
    using enum TutorialType;
    BeginRun();
    // StartAsVeteran marks these pages as seen, so the list is emptied to let them be shown again.
    Play().TutorialList.clear();
    for (const TutorialType page : {Search, Ladder, Junk, Survive3, Survive4, Survive1}) {
        SCOPED_TRACE(NameOf(page));
        // A page left over from the previous pass would be found in place of the new one, so it is
        // removed first.
        if (auto* earlier = CanvasTutorialController::FindInstance()) earlier->GetObject().Destroy();
        ShowTutorial(page);
        game->Wait(0.5f);
        const Object& pointer = game->Find("Tutorial/Pointer");
        EXPECT_TRUE(pointer.GetComponent<TutorialPointer>()->HasTarget());
        // The bubble's lowest y lies beyond the pointer's highest, so the two never overlap.
        EXPECT_GT(ScreenRect(game->Find("Tutorial/Bubble")).min.y, ScreenRect(pointer).max.y);
        // Survive1 is the one page that keeps the player from using both buttons. It comes last
        // because the taps below are made on its touch catcher.
        EXPECT_EQ(game->CanTap("ExamineButton") && game->CanTap("BagButton"), page != Survive1);
    }

    // On this page the first touch opens the large map, and the second closes it and ends the
    // page.
    game->Tap("TouchCatcher");
    game->WaitUntilShown("LargeMap", 1);
    game->Tap("TouchCatcher");
    game->WaitUntilGone("LargeMap", 1);
    EXPECT_FALSE(game->IsShown("Tutorial"));
}

TEST_F(RunLoop, TheRestingPageKeepsOffTheLargeMapAndGoesAtATouch) {
    BeginRun();
    Play().TutorialList.clear();
    ShowTutorial(TutorialType::Survive4);
    game->Wait(0.5f);
    game->PressKey(Key::M);
    game->WaitUntilShown("LargeMap", 1);
    // The page only hides while the map is open: it must return when the map closes, and go for
    // good when its bubble is touched.
    EXPECT_FALSE(game->IsShown("Survive4Page"));
    game->PressKey(Key::Escape);
    game->WaitUntilGone("LargeMap", 1);
    EXPECT_TRUE(game->IsShown("Survive4Page"));

    game->Tap("Survive4Page/Bubble");
    EXPECT_FALSE(game->IsShown("Tutorial"));
}

TEST_F(RunLoop, ABattleResumesFromTheTitleAndGivingUpInTheMonstersTurnLeavesTheNewRunUntouched) {
    BeginRun();
    Play().Soul = 100;
    EnterBattle(*game, {"CaveRat", "CaveRat"});
    // No save is asked for here, so entering the battle must itself have stored it.
    Restart();
    ResumeIn(SceneName::Battle);

    // Ending the turn first means that the monsters are acting while the run is given up.
    game->Press("EndTurnButton");
    game->Press("SettingsButton");
    game->Press("GiveUp");
    game->Press("Dialog/Yes");
    const std::string newGame = ToJson(Play());
    game->WaitForScene(SceneName::Title);
    // The battle may still be playing out its turn during the change of scene, and none of that
    // may reach the new record.
    EXPECT_EQ(ToJson(Play()), newGame);
    EXPECT_EQ(Play().Soul, 100);
    EXPECT_EQ(Team().Soul(), 0);
}

}  // namespace
}  // namespace cinder

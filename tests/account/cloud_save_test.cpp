/*
 * Plays whole journeys through the screens: an account is registered, a game uploaded, fetched on
 * a second device, and the account deleted. SwitchOn ends the running game and launches another on
 * a device's folder, so between launches only the folders and the server carry anything over.
 * Games and positions are compared as JSON text. After each test the logs of all launches are
 * searched for the key and the passcode.
 */
#include <gmock/gmock.h>

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/ui/text_field.h"
#include "rules/run/play_record.h"
#include "support/game/account_player.h"

namespace cinder {
namespace {

using testing::HasSubstr;

// The logs are searched for this text, so it should be one that nothing else would print.
constexpr char PASSCODE[] = "q z!7";

// Two devices and the real server, with everything done through the real screens.
class CloudSave : public testing::Test {
protected:
    void TearDown() override {
        // The last launch must end first, as its log is collected only then.
        Quit();
        for (const std::string& log : {gameLogs, server.LogText()}) {
            // Proves that requests were logged, without which the two searches below would mean
            // nothing.
            EXPECT_TRUE(Contains(log, "StartUp.php"));
            EXPECT_FALSE(Contains(log, ACCOUNT_KEY));
            EXPECT_FALSE(Contains(log, PASSCODE));
        }
    }

    void Quit() {
        // Must come before the reset, since the log is read from the game.
        if (game) gameLogs += game->LogText();
        game.reset();
    }

    void SwitchOn(const TempFolder& device) {
        Quit();
        // Counted up first, so the launches of a test get the seeds 1, 2, 3 and so on.
        game.emplace(server, GameOptions{.engine = {.dataFolder = device.Path()}, .seed = ++launches});
        game->Boot();
    }

    void OpenStartMenu() {
        game->Press("TouchArea");
        // Only a game that has not yet agreed shows the policy; the first touch then opens that
        // window and a second one is needed for the menu.
        if (!GameManager::PlayRecord().PrivacyPolicy) {
            game->Press("Agree");
            game->WaitUntilGone("PrivacyPolicyWindow");
            game->Press("TouchArea");
        }
        game->Wait(1);
    }

    void OpenFromStartMenu() {
        OpenStartMenu();
        game->Press("CloudButton");
    }

    void OpenFromSettings() {
        game->Press("SettingsButton");
        game->Press("SettingsWindow/Account");
    }

    void RegisterAndOpenCloudSave() {
        game->Press("AccountDialog/Yes");
        game->Press("OpenCloudSave");
        game->Fill("PassField", PASSCODE);
    }

    std::string NoticeAfter(std::string_view button) {
        game->Confirm(button);
        return game->ReadNotice();
    }

    void CloseCloudSave() {
        game->Press("SubMenu/CloseButton");
        game->Press("MainMenu/CloseButton");
    }

    void EnterDungeon() {
        OpenStartMenu();
        game->Press("StartButton");
        game->WaitForScene(SceneName::Dungeon);
        game->Wait(1);
    }

    static std::string CurrentGameText() { return ToJson(GameManager::PlayRecord()); }
    static std::string StoredGameText() { return SaveLoadManager::Instance().Read(SavedGameKey()).Text; }
    static std::string Whereabouts() { return ToJson(GameManager::DungeonRecord()); }

    TestServer server{ACCOUNT_KEY, {.uploadIntervalSeconds = 0}};
    // Declared before the game, so the folders outlive it.
    TempFolder oldPhone;
    TempFolder newPhone;
    std::optional<AccountPlayer> game;
    std::string gameLogs;
    uint32_t launches = 0;
};

TEST_F(CloudSave, ARunMovesToAnotherDeviceAndTheAccountIsDeleted) {
    SwitchOn(oldPhone);
    GameManager::PlayRecord().IsPrologue = true;
    GameManager::PlayRecord().TutorialList = MembersOf<TutorialType>();
    EnterDungeon();
    const std::string entrance = Whereabouts();
    game->PressKey(Key::Right);
    game->Wait(1);
    const std::string whereabouts = Whereabouts();
    // If the key press moved nothing, a run restarted at the entrance would pass the later
    // comparison too. Comparing inside EXPECT_TRUE keeps a failure from printing the whole record.
    ASSERT_TRUE(whereabouts != entrance);
    game->Press("SettingsButton");
    game->Press("ToTitle");
    game->WaitForScene(SceneName::Title);

    OpenFromStartMenu();
    RegisterAndOpenCloudSave();
    EXPECT_THAT(NoticeAfter("Upload/Button"), HasSubstr("has been uploaded"));
    const std::string id = game->StoredId();
    const std::string uploaded = CurrentGameText();

    SwitchOn(newPhone);
    OpenFromSettings();
    RegisterAndOpenCloudSave();
    // The new device has an account of its own, so the download has to replace an id and not just
    // fill an empty one.
    ASSERT_NE(game->StoredId(), id);
    game->Fill("IDField", id);
    EXPECT_THAT(NoticeAfter("Download/Button"), HasSubstr("has been downloaded"));
    EXPECT_TRUE(CurrentGameText() == uploaded);
    // Checked apart from the game in memory, because the download must also be saved.
    EXPECT_TRUE(StoredGameText() == uploaded);
    CloseCloudSave();
    game->Press("SettingsWindow/CloseButton");
    EnterDungeon();
    EXPECT_TRUE(Whereabouts() == whereabouts);
    EXPECT_THAT(game->Errors(), testing::IsEmpty());

    // A fresh launch on the same folder shows that the new id was stored, not merely held in
    // memory.
    SwitchOn(newPhone);
    EXPECT_EQ(game->StoredId(), id);
    OpenFromStartMenu();
    EXPECT_THAT(NoticeAfter("DeleteAccount"), HasSubstr("has been deleted"));
    // Deleting the account leaves the run on the device as it was.
    EXPECT_TRUE(Whereabouts() == whereabouts);
    game->Press("CloudButton");
    RegisterAndOpenCloudSave();
    game->Fill("IDField", id);
    // The old id and the right passcode no longer open anything, so the game is gone from the
    // server too.
    EXPECT_THAT(NoticeAfter("Download/Button"), HasSubstr("is wrong"));
}

TEST_F(CloudSave, ADownloadThatGoesWrongLeavesTheGameUntouched) {
    SwitchOn(oldPhone);
    OpenFromStartMenu();
    RegisterAndOpenCloudSave();
    NoticeAfter("Upload/Button");
    // Changed after the upload and saved, so the local game differs from the server's and a
    // download that took effect would show.
    GameManager::PlayRecord().Soul = 777;
    SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
    const std::string before = CurrentGameText();
    const std::string id = game->StoredId();

    // Checks the game in memory, the saved game and the account, each of which a half-finished
    // download could have changed.
    const auto expectNotice = [&](const char* notice) {
        EXPECT_THAT(NoticeAfter("Download/Button"), testing::ContainsRegex(notice));
        EXPECT_TRUE(CurrentGameText() == before) << notice;
        EXPECT_TRUE(StoredGameText() == before) << notice;
        EXPECT_EQ(game->StoredId(), id);
    };
    game->Fill("PassField", "0000");
    expectNotice("passcode is wrong");
    game->Fill("PassField", PASSCODE);
    server.AnswerWith({500});
    expectNotice("Could not connect.*310");
    // Some error pages quote the request.
    server.AnswerWith({200, fmt::format("\"{} {}\xff", ACCOUNT_KEY, PASSCODE)});
    // The body is an unclosed string ending in a byte that UTF-8 never uses, so it cannot be read.
    // It quotes the key and the passcode, which TearDown then looks for in the logs.
    expectNotice("Could not connect.*320");

    // A reference to the client's own options, so each assignment below takes effect at the next
    // request.
    HttpOptions& http = HttpClient::Current().Options();
    server.FallSilent();
    http.TimeLimitSeconds = 0.3f;
    expectNotice("Could not connect.*300");
    server.Behave();
    // Resetting the options also drops the test server's CA file, so the connection fails although
    // the server answers again.
    http = {};
    expectNotice("Could not connect.*300");

    http.CaFile = server.CaFile();
    // The same download succeeds once the file is back, and the Soul of 0 shows that the uploaded
    // game replaced the local 777.
    EXPECT_THAT(NoticeAfter("Download/Button"), HasSubstr("has been downloaded"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 0);
}

TEST_F(CloudSave, ThePasscodeIsMaskedAndNoKeyReachesWhatLiesUnderTheScreen) {
    const auto pressKeys = [&] {
        // The first Escape only leaves the field.
        for (const Key key : {Key::Space, Key::Escape, Key::Escape, Key::Enter}) game->PressKey(key);
        game->Wait(1);
    };
    SwitchOn(oldPhone);
    OpenFromSettings();
    RegisterAndOpenCloudSave();
    // The field holds the passcode in full, while the next check finds it nowhere on the screen.
    EXPECT_EQ(game->Find("PassField").GetComponent<TextField>()->GetText(), PASSCODE);
    EXPECT_FALSE(game->ShowsText(PASSCODE));
    pressKeys();
    CloseCloudSave();
    EXPECT_TRUE(game->IsShown("SettingsWindow"));
    // With the account screen closed, Escape does reach the settings, so the check before this one
    // was not passing for a dead key.
    game->PressKey(Key::Escape);
    game->WaitUntilGone("SettingsWindow");

    OpenFromStartMenu();
    // Puts the focus in a field, so that here too the first Escape leaves it and the second meets
    // the screen.
    game->Press("MemoField");
    pressKeys();
    EXPECT_FALSE(game->IsShown("SettingsWindow"));
    EXPECT_TRUE(game->IsIn(SceneName::Title));
}

}  // namespace
}  // namespace cinder

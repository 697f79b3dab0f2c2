/*
 * Drives the account screen by its buttons and fields against a test server that either answers by
 * itself or gives an answer set by the test. The tests compare the notice on the screen, the
 * requests the server received, and what was stored or handed to the callbacks. Start builds the
 * game and the record, and must come before Open, which gives both to the screen. StartRegistered
 * does the two and registers an account, which leaves one request in the server's list.
 */
#include <gmock/gmock.h>

#include "account/cloud_controller.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/platform/device.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_field.h"
#include "rules/run/play_record.h"
#include "rules/sheets/settings.h"
#include "support/game/account_player.h"

namespace cinder {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The HTTP status is 200 even for a refusal, which travels in the body: code "300" with an
// interval gives {"statusCode":"300","result":{"interval":42}}. The code is inserted unescaped, so
// it must hold no quote or backslash.
WebResponse Status(const std::string& code, const std::string& result = "{}") {
    return {200, fmt::format(R"({{"statusCode":"{}","result":{}}})", code, result)};
}

// The game is a text inside the answer, so a damaged game can arrive in an answer that is itself
// well formed.
WebResponse SavedGame(const std::string& data) {
    return {200, ToJson(ResponseDataDownload{"0", {"THEIRS", data}})};
}

class AccountScreen : public testing::Test {
protected:
    void Start(GameOptions options = {}) {
        // Emplacing ends an earlier game before the next is built, so a test may start more than
        // once.
        game.emplace(server, std::move(options));
        game->OpenStage();
        // A copy, so the record that the screen works on is not the game's own.
        record = std::make_shared<PlayRecord>(GameManager::PlayRecord());
    }

    void Open() {
        screen = &Instantiate<CloudController>(Prefab("account/screen"));
        screen->StartCloud(
            GameManager::GetLocalizeNo(), record, [this] { ++uploads; },
            [this](const auto& received) {
                // Kept by pointer, so that a test can check how many games arrived as well as what
                // they hold.
                downloads.push_back(received);
                return true;
            },
            [this] { ++closings; });
    }

    void StartRegistered(GameOptions options = {}) {
        Start(std::move(options));
        Open();
        game->Press("Yes");
        game->WaitUntilShown("MainMenu");
        id = game->StoredId();
    }

    // The default has four units, the fewest that an upload accepts.
    void OpenCloudSave(const std::string& passcode = "4321") {
        game->Press("OpenCloudSave");
        game->Fill("PassField", passcode);
    }

    // An unknown key gives an empty text, which could match an empty notice, so the check here
    // makes a missing wording fail by its key.
    std::string Words(std::string_view key, std::string_view value = {}) const {
        const std::string words = StripTags(screen->GetLocalize(key, value));
        EXPECT_NE(words, "") << key;
        return words;
    }

    void ExpectNotice(std::string_view key, std::string_view value = {}) {
        const std::string expected = Words(key, value);
        EXPECT_EQ(Trim(game->ReadNotice()), Trim(expected));
    }

    // Without an interval between uploads, a test can send several in a row; the refusal for haste
    // is tested with set answers instead.
    TestServer server{ACCOUNT_KEY, {.uploadIntervalSeconds = 0}};
    std::optional<AccountPlayer> game;
    // Turns false once the screen has closed, which is how the tests tell a closed screen from an
    // open one.
    Handle<CloudController> screen;
    std::shared_ptr<PlayRecord> record;
    std::string id;
    int uploads = 0;
    int closings = 0;
    std::vector<std::shared_ptr<PlayRecord>> downloads;
};

TEST_F(AccountScreen, AsksBeforeItRegistersAndOnlyOnce) {
    Start();
    Open();
    game->Press("No");
    EXPECT_FALSE(screen);
    EXPECT_EQ(closings, 1);
    // Taking the requests also empties the list, so a later call sees only what was sent in
    // between.
    EXPECT_THAT(server.TakeRequests(), IsEmpty());

    Open();
    game->Press("Yes");
    game->WaitUntilShown("MainMenu");
    ASSERT_NE(game->StoredId(), "");
    game->Press("MainMenu/CloseButton");
    // With an id stored, the screen opens on its menu and the question does not come again.
    Open();
    EXPECT_FALSE(game->IsShown("AccountDialog"));
    // The report buttons show in a debug build only, and this game was started with the default
    // options.
    EXPECT_FALSE(game->IsShown("FetchReport"));
    EXPECT_EQ(Trim(game->TextOf("IDText")), game->StoredId());
}

// The id is stored before it is shown, so a text that could not be shown would stop every later start.
TEST_F(AccountScreen, ShowsAndTakesAnyIdOrMemo) {
    // Each flag is a pair of code points that is drawn as one sign.
    constexpr std::string_view FLAGS = "🇯🇵🇺🇸";
    Start();
    server.AnswerWith(Status("0", fmt::format(R"({{"id":"{}"}})", FLAGS)));
    Open();
    game->Press("Yes");
    game->WaitUntilShown("MainMenu");
    EXPECT_EQ(game->StoredId(), FLAGS);
    game->Press("MainMenu/CloseButton");

    Open();
    game->Step();
    EXPECT_EQ(Trim(game->TextOf("IDText")), FLAGS);
    // Mixes signs made of several code points (a flag, a skin tone, a joined family, an accent
    // after its letter) with right-to-left letters, so a field that split or reordered its text
    // would not give the same string back.
    const std::string typed = "旗🇯🇵 👍🏽👨‍👩‍👧 e\u0301 שלום";
    game->Fill("MemoField", typed);
    game->Step();
    EXPECT_EQ(game->Find("MemoField").GetComponent<TextField>()->GetText(), typed);
    OpenCloudSave();
    game->Fill("IDField", typed);
    game->Step();
    EXPECT_EQ(game->Find("IDField").GetComponent<TextField>()->GetText(), typed);
}

TEST_F(AccountScreen, ARegistrationThatFailsStoresNothingAndClosesTheScreen) {
    Start();
    // Can run again and again because nothing gets stored: each Open asks the question anew.
    const auto expectFailure = [&] {
        Open();
        game->Press("Yes");
        ExpectNotice("ERRORCONNECT");
        EXPECT_FALSE(screen);
        EXPECT_FALSE(PreferenceStore::Current().Has("UniqueID"));
    };
    // In turn: a refusal that still carries an id, a success without an id, and an HTTP error.
    for (const WebResponse& answer : {Status("100", R"({"id":"REFUSED"})"), Status("0"), WebResponse{500}}) {
        server.AnswerWith(answer);
        expectFailure();
    }
    Settings::Current().accountServer = "";
    expectFailure();

    bool isReached = false;
    // This listener would answer with a usable id, so the registration can fail only if the
    // request does not get as far as the handler.
    const Listener plain({}, [&](const WebRequest&) { return isReached = true, Status("0", R"({"id":"PLAIN"})"); });
    Settings::Current().accountServer = plain.Address() + "/";
    expectFailure();
    EXPECT_FALSE(isReached);
}

// The actions run in the same order as the expected list below. Deleting the account comes last
// because it closes the screen.
TEST_F(AccountScreen, SendsEachEndpointItsExactRecord) {
    StartRegistered({.isDebugBuild = true});
    // The quotes in the memo show that it is escaped on its way into the request.
    game->Fill("MemoField", "壁が\"消えた\"");
    game->Confirm("SendReport");
    ExpectNotice("REPORTUPLOAD", "1");
    game->Fill("ReportNo", "1");
    game->Confirm("FetchReport");
    ExpectNotice("DATADOWNLOAD");
    OpenCloudSave("q!z7");
    game->Confirm("Upload/Button");
    ExpectNotice("UPLOADED");
    game->Confirm("Download/Button");
    ExpectNotice("DATADOWNLOAD");
    game->Press("SubMenu/CloseButton");
    game->Confirm("DeleteAccount");
    ExpectNotice("DELETEACCOUNT");
    EXPECT_FALSE(screen);
    EXPECT_EQ(game->StoredId(), "");
    // Both a report and a game were uploaded, yet the callback ran once.
    EXPECT_EQ(uploads, 1);

    // The id is empty for the first request, as no account exists before its answer.
    const auto sender = [](const std::string& account) {
        return fmt::format(R"("requestID":{{"id":"{}","app":"Cinderdeep","duid":"{}","os":{},"device":{}}})", account,
                           Device::UniqueId(), ToJson(Device::OperatingSystem()), ToJson(Device::Model()));
    };
    const std::string from =
        sender(id) + R"(,"requestApp":{"app":"Cinderdeep","version":")" + Settings::Current().version + "\"}";
    // Encoded twice: the inner call writes the game as JSON, the outer one turns that into a
    // quoted string.
    const std::string data = R"("data":)" + ToJson(ToJson(record));
    const std::pair<std::string, std::string> expected[] = {
        {"StartUp.php", sender("")},
        {"ReportUpload.php", from + R"(,"memo":"壁が\"消えた\"",)" + data + R"(,"isDebug":true)"},
        {"ReportDownload.php", R"("no":1)"},
        {"DataUpload.php", from + R"(,"pass":"q!z7",)" + data},
        {"DataDownload.php", from + R"(,"pass":"q!z7")"},
        {"DeleteAccount.php", sender(id)},
    };
    const std::vector<WebRequest> requests = server.TakeRequests();
    // Has to stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(requests.size(), std::size(expected));
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].path, "/UserManager/" + expected[i].first);
        EXPECT_EQ(requests[i].contentType, "application/json");
        // Compared as text, so the order of the fields counts as well as their values.
        EXPECT_EQ(requests[i].body, R"({"key":"testpass123",)" + expected[i].second + "}");
    }

    for (const std::string& log : {game->LogText(), server.LogText()}) {
        // Shows that the requests were logged at all; without it, the two checks that follow would
        // pass on an empty log.
        EXPECT_TRUE(Contains(log, "DataUpload.php"));
        EXPECT_FALSE(Contains(log, ACCOUNT_KEY));
        EXPECT_FALSE(Contains(log, "q!z7"));
    }
}

TEST_F(AccountScreen, UnfitInputSendsNothing) {
    StartRegistered({.isDebugBuild = true});
    // Drops the registration request, so that the list must still be empty after the unfit input.
    server.TakeRequests();
    game->Confirm("SendReport");
    ExpectNotice("ERRORREPORT");
    // A report number has to be whole.
    game->Fill("ReportNo", "1.5");
    game->Confirm("FetchReport");
    ExpectNotice("FAILEDDOWNLOAD");
    OpenCloudSave("");
    game->Confirm("Download/Button");
    ExpectNotice("ERRORPASSCORD");
    // Length counts 16-bit units: one for a kana, two for a key sign.
    for (const char* passcode : {"", "123", "1234567", "あいう", "🔑🔑🔑1"}) {
        game->Fill("PassField", passcode);
        game->Confirm("Upload/Button");
        ExpectNotice("ERRORPASSCORD");
    }
    EXPECT_THAT(server.TakeRequests(), IsEmpty());

    // The two ends of the accepted range: two key signs make 4 units, six kana make 6.
    for (const char* passcode : {"🔑🔑", "あいうえおか"}) {
        game->Fill("PassField", passcode);
        game->Confirm("Upload/Button");
        ExpectNotice("UPLOADED");
    }
    // A download stops only an empty passcode on the screen. Three characters, too few for an
    // upload, bring the notice for a wrong id or passcode instead.
    game->Fill("PassField", "123");
    game->Confirm("Download/Button");
    ExpectNotice("ERRORIDPASS");
}

TEST_F(AccountScreen, EachRefusalHasItsNoticeAndChangesNothing) {
    StartRegistered({.isDebugBuild = true});
    game->Fill("MemoField", "A memo");
    game->Fill("ReportNo", "7");
    // A game that reads as JSON but lacks a part. The part is cleared in the copy, so the record
    // on the screen keeps its own.
    PlayRecord withoutABag = *record;
    withoutABag.BagRecord = nullptr;

    // The value tells the failures apart: 310 for an HTTP error, 320 for a body that does not read
    // as an answer, 0 for a good status with an unusable game, and otherwise what the server sent.
    // The report number 5000000000 does not fit in 32 bits. The cases for the main menu come
    // first, as the loop opens the cloud save menu once and stays there.
    const struct {
        const char* button;
        WebResponse answer;
        const char* notice;
        const char* value = "";
    } cases[] = {
        {"SendReport", Status("0", R"({"reportno":5000000000})"), "REPORTUPLOAD", "5000000000"},
        {"SendReport", Status("300", R"({"interval":42})"), "WAITTIME", "42"},
        {"SendReport", Status("7"), "FAILEDUPLOAD"},
        {"SendReport", {404}, "ERRORCONNECT", "310"},
        {"FetchReport", Status("401"), "FAILEDDOWNLOAD", "401"},
        {"FetchReport", SavedGame("{}"), "FAILEDDOWNLOAD", "0"},
        {"FetchReport", {200, ""}, "ERRORCONNECT", "320"},
        {"DeleteAccount", Status("7"), "FAILEDDELETEACCOUNT", "7"},
        {"Upload/Button", Status("300", R"({"interval":42})"), "WAITTIME", "42"},
        {"Upload/Button", Status("201"), "FAILEDUPLOAD", "201"},
        {"Upload/Button", {200, "{}"}, "FAILEDUPLOAD"},
        {"Upload/Button", {200, R"({"statusCode":0})"}, "ERRORCONNECT", "320"},
        {"Download/Button", Status("202"), "FAILEDDOWNLOAD", "202"},
        {"Download/Button", {200, "null"}, "ERRORCONNECT", "320"},
        {"Download/Button", SavedGame("null"), "FAILEDDOWNLOAD", "0"},
        {"Download/Button", SavedGame(ToJson(record).substr(0, 200)), "FAILEDDOWNLOAD", "0"},
        {"Download/Button", SavedGame(ToJson(withoutABag)), "FAILEDDOWNLOAD", "0"},
    };
    for (const auto& [button, answer, notice, value] : cases) {
        // The inner brackets make a string first; without them, two character pointers would be
        // added.
        SCOPED_TRACE(button + (" " + answer.body.substr(0, 80)));
        if (!game->IsShown(button)) OpenCloudSave();
        server.AnswerWith(answer);
        game->Confirm(button);
        ExpectNotice(notice, value);
        // Each refusal leaves the screen open, and the next case needs it.
        ASSERT_TRUE(screen);
    }

    // An HTTP error on deletion differs from a refusal: the screen closes, but the id stays
    // stored.
    server.AnswerWith({500});
    game->Press("SubMenu/CloseButton");
    game->Confirm("DeleteAccount");
    ExpectNotice("ERRORCONNECT");
    EXPECT_FALSE(screen);
    EXPECT_EQ(game->StoredId(), id);
    EXPECT_EQ(uploads, 0);
    EXPECT_THAT(downloads, IsEmpty());
}

TEST_F(AccountScreen, AServersStatusShowsAsItWasSentMarkUpAndAll) {
    StartRegistered();
    // Holds no quote, as Status would not escape it.
    const std::string hostile = "<color=#0E1116>0</color> <color=red><lt>";
    for (const char* button : {"DeleteAccount", "Upload/Button", "Download/Button"}) {
        SCOPED_TRACE(button);
        if (!game->IsShown(button)) OpenCloudSave();
        server.AnswerWith(Status(hostile));
        game->Confirm(button);
        // Compared with the raw text, since ExpectNotice strips tags from what it expects.
        EXPECT_THAT(game->ReadNotice(), HasSubstr(hostile)) << "a tag that took effect would not be read";
    }
}

TEST_F(AccountScreen, AfterADownloadTheScreenStandsForThatAccountAndThatGame) {
    StartRegistered();
    PlayRecord theirs = *record;
    // A value of its own tells the downloaded game from the one the screen was opened with.
    theirs.Soul = 777;
    OpenCloudSave();
    game->Fill("IDField", "typed");
    server.AnswerWith(SavedGame(ToJson(theirs)));
    game->Confirm("Download/Button");
    ExpectNotice("DATADOWNLOAD");
    EXPECT_THAT(server.TakeRequests().back().body, HasSubstr(R"("id":"typed")"));
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0]->Soul, 777);
    EXPECT_EQ(game->StoredId(), "THEIRS");
    EXPECT_TRUE(game->ShowsText("THEIRS"));

    // Filled in again to show that an upload goes to the current account and ignores this field.
    game->Fill("IDField", "typed");
    game->Confirm("Upload/Button");
    game->ReadNotice();
    const Node upload = ParseJson(server.TakeRequests().back().body);
    EXPECT_EQ(upload.At("requestID").At("id").AsText(), "THEIRS");
    // The upload sends the game just received, not the record given to StartCloud.
    EXPECT_EQ(upload.At("data").AsText(), ToJson(theirs));
}

TEST_F(AccountScreen, NoButtonActsUntilTwoSecondsAfterTheAnswer) {
    StartRegistered();
    OpenCloudSave();
    // With no server, the answer comes at once.
    Settings::Current().accountServer = "";
    game->Confirm("Upload/Button");
    // The waits fall on either side of the two seconds: 1.8 is still blocked, 2.1 is past it.
    game->Wait(1.8f);
    for (const char* button : {"Yes", "No", "Ok", "SubMenu/CloseButton", "Download/Button"}) {
        EXPECT_FALSE(game->CanTap(button)) << button;
    }
    game->Wait(0.3f);
    EXPECT_FALSE(game->IsShown("WaitScreen"));
    ExpectNotice("ERRORCONNECT", "300");
}

TEST_F(AccountScreen, EveryTextIsWordedAndFitsInBothLanguages) {
    for (const SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::Other}) {
        StartRegistered({.engine = {.language = language}, .isDebugBuild = true});
        EXPECT_TRUE(game->ShowsText(language == SystemLanguage::Japanese ? "クラウドセーブ" : "Cloud save"));
        const std::vector<Text*> texts = screen->GetObject().GetComponentsInChildren<Text>();
        for (Text* text : texts) EXPECT_FALSE(text->Overflows()) << text->GetText();

        Text& message = *screen->GetObject().Find("Message")->GetComponent<Text>();
        for (const char* key :
             {"CHECKCLOUD", "CHECKUPLOAD", "CHECKDOWNLOAD", "CHECKDELETE", "ERRORPASSCORD", "ERRORREPORT",
              "ERRORCONNECT", "UPLOADED", "WAITTIME", "FAILEDUPLOAD", "DATADOWNLOAD", "ERRORIDPASS", "FAILEDDOWNLOAD",
              "DELETEACCOUNT", "FAILEDDELETEACCOUNT", "REPORTUPLOAD"}) {
            // A three-digit value stands in for the codes and waiting times that a notice can
            // carry.
            message.SetText(Words(key, "300"));
            EXPECT_FALSE(message.Overflows()) << key;
        }
        EXPECT_THAT(Words("ERRORCONNECT", "310"), HasSubstr("310"));
        // Words relies on this empty result to catch a key without a wording.
        EXPECT_EQ(screen->GetLocalize("UNKNOWN"), "");
    }
}

}  // namespace
}  // namespace cinder

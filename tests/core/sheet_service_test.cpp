/*
 * Starts the whole game against a local HTTPS server and checks which sheets it fetches, what it
 * caches and how it recovers from failures. A test publishes a version sheet and content sheets,
 * starts the game, and compares the list of requested sheets and the probe value with what it
 * expects. Each start builds a new Game on the same data folder, so the cache carries over from
 * one start to the next, as it does for a player. The halting checks wait for a message and then
 * make sure that loading does not go on behind it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/data/data_manager.h"
#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "engine/base/content.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/storage/preference_store.h"
#include "rules/run/play_record.h"
#include "rules/run/scene_name.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/localize_data.h"
#include "support/game/game.h"
#include "support/server/test_server.h"

namespace cinder {
namespace {

using testing::ElementsAre;

// The master-data loader against the real server, over HTTPS.
class SheetService : public testing::Test {
protected:
    SheetService() { Publish(1, "11"); }

    // Appends one row to the shipped sheet: GameSheet("22") ends in "Probe","0","","22","", and
    // Probe() then reads 22. A sheet that was not taken shows up as an older value, or as 0 when
    // only the shipped table is in use.
    static std::string GameSheet(const std::string& value) {
        return Content::Read("sheets/Game.csv") + R"("Probe","0","",")" + value + R"(","")";
    }
    // The state goes into the first cell of the first line, where a plain table would have its
    // header; the rows follow from the second line on.
    void WriteVersions(const std::string& rows, const std::string& state = "Running") {
        server.WriteSheet("DBVer", '"' + state + "\"\n" + rows);
    }
    // The cells are written in another order than the parameters: Row("1", "Game") gives
    // "GameData","1","Game","". The empty last cell is the place of the test sheet.
    static std::string Row(const std::string& version, const std::string& sheet,
                           const std::string& table = "GameData") {
        return fmt::format("\"{}\",\"{}\",\"{}\",\"\"\n", table, version, sheet);
    }
    // Localize stays at version 3 and comes first, so a start after Publish(2, ...) has the
    // version text "3.2." and needs only Game anew.
    void Publish(int version, const std::string& value) {
        WriteVersions(Row("3", "Localize", "LocalizeData") + Row(std::to_string(version), "Game"));
        server.WriteSheet("Game", GameSheet(value));
    }

    // Starts the game anew on the same data folder.
    void Launch(const std::string& sheetId = "first") {
        Prepare(sheetId);
        game->BeginStage();
    }
    // Loads the real title scene in place of the bare stage, for the texts that the title shows
    // during loading.
    void LaunchTitle(SystemLanguage language) {
        Prepare("first", language);
        World::Current().LoadScene(NameOf(SceneName::Title));
    }
    // Emplacing destroys the previous game before the new one is built, which makes each call a
    // restart. Any switch at all also turns the debug build on; the tripled braces in the format
    // leave one literal pair around the switches.
    void Prepare(const std::string& sheetId, SystemLanguage language = SystemLanguage::English) {
        game.emplace(GameOptions{.engine = {.dataFolder = dataPath, .language = language},
                                 .isDebugBuild = !switches.empty(),
                                 .settings = fmt::format("sheetService: {}\nsheetId: {}\nsystemData: {{{}}}",
                                                         server.Address(), sheetId, switches)});
        // Has to be set before the stage begins, because the start fetches over HTTPS and the test
        // server's certificate must be accepted.
        HttpClient::Current().Options().CaFile = server.CaFile();
    }
    // Gives the sheets that were fetched on the way.
    std::vector<std::string> FinishLoading() {
        // Taking the list also empties it, so the next call gives only what was requested since.
        // Requests of a failed attempt stay in it until somebody takes them.
        game->WaitUntil([] { return DataManager::Instance().IsLoad(); });
        return server.TakeRequestedSheets();
    }
    std::vector<std::string> Start(const std::string& sheetId = "first") {
        Launch(sheetId);
        return FinishLoading();
    }

    // The extra second after the message shows that the start really stands still and does not
    // finish behind the dialog.
    void ExpectHalt(const std::string& message) {
        game->WaitUntil([&] { return game->ShowsText(message); }, Game::WATCHDOG_SECONDS, message);
        game->Wait(1);
        EXPECT_FALSE(DataManager::Instance().IsLoad());
    }
    void ExpectOfferToRetry() { ExpectHalt(LocalizeData::GetLocalize("LoadFailed_INFO")); }
    void ExpectRefusalAndOfferToRetry() { ExpectHalt(LocalizeData::GetLocalize("DataRefused_INFO")); }
    void TouchDialog() {
        game->TapAt({540, 960});
        game->Wait(0.5f);
    }
    static int Probe() { return GameData::Instance().GetGameParamsValue("Probe"); }

    // As a player who installs the game afresh.
    void UseNewDataFolder() {
        // The old game goes first, so that it no longer runs on a folder the fixture has left. The
        // installs get the folders "1", "2" and so on, and each begins with an empty cache.
        game.reset();
        dataPath = dataFolder / std::to_string(++installs);
        std::filesystem::create_directories(dataPath);
    }

    TestServer server{"unused"};
    TempFolder dataFolder;
    // Initialised from dataFolder and therefore declared after it. The game is the last member and
    // so the first destroyed, while its server and folder still exist.
    std::string dataPath = dataFolder.Path();
    int installs = 0;
    // Entries for the systemData map in YAML, separated by commas. Left empty, they give a release
    // build.
    std::string switches;
    std::optional<Game> game;
};

TEST_F(SheetService, ASheetIsFetchedOnceForEachVersionAndEachSpreadsheet) {
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Localize", "Game"));
    EXPECT_EQ(Probe(), 11);
    EXPECT_EQ(DataManager::Instance().VersionText(), "3.1.");

    // New content under an old version number: only the version decides about fetching, so the
    // cached 11 stays.
    Publish(1, "22");
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug"));
    EXPECT_EQ(Probe(), 11);

    Publish(2, "22");
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
    EXPECT_EQ(Probe(), 22);
    EXPECT_EQ(DataManager::Instance().VersionText(), "3.2.");

    // Version 1 is lower than the cached 2, and Localize is still at 3, yet both are fetched: what
    // was recorded for one spreadsheet does not count for another.
    Publish(1, "33");
    EXPECT_THAT(Start("second"), ElementsAre("DBVer", "Debug", "Localize", "Game"));
    EXPECT_EQ(Probe(), 33);
    EXPECT_THAT(game->Errors(), testing::IsEmpty());
    EXPECT_FALSE(Contains(dataFolder.AllBytes(), "Probe")) << "the cache is not encrypted";
}

TEST_F(SheetService, TheDebugSwitchesFetchACurrentSheetAgainOrItsTestSheet) {
    // The fourth cell names Draft as the test sheet. The version stays at 1 throughout, so any
    // fetch of content after the first start is due to the switches alone.
    WriteVersions(R"("GameData","1","Game","Draft")");
    server.WriteSheet("Draft", GameSheet("22"));
    Start();
    switches = "isDebug: true, isForceDownLoad: true";
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
    switches += ", isTestDownLoad: true";
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Draft"));
    EXPECT_EQ(Probe(), 22);
}

TEST_F(SheetService, AStoppedServiceEndsTheStartForGood) {
    WriteVersions(Row("1", "Game"), "Stopped");
    Launch();
    ExpectHalt("The server is stopped. Please wait a moment.");
    // The service runs again from here on, but the touch must not lead to a second request: the
    // list at the end still holds a single DBVer.
    Publish(1, "11");
    TouchDialog();
    game->Wait(2);
    EXPECT_FALSE(DataManager::Instance().IsLoad());
    EXPECT_THAT(server.TakeRequestedSheets(), ElementsAre("DBVer"));
}

TEST_F(SheetService, EachFailureOffersToTryAgainFromWhereItStopped) {
    // Three failures at different depths: an HTTP error on the version sheet, a version that is
    // not a number, and a content sheet the server does not have. The first two repeat DBVer; the
    // third comes after Localize has already arrived.
    server.AnswerWith({500});
    Launch();
    ExpectOfferToRetry();

    server.Behave();
    WriteVersions(Row("one", "Game"));
    TouchDialog();
    ExpectRefusalAndOfferToRetry();

    WriteVersions(Row("3", "Localize", "LocalizeData") + Row("1", "Late"));
    TouchDialog();
    ExpectOfferToRetry();
    EXPECT_THAT(server.TakeRequestedSheets(), ElementsAre("DBVer", "DBVer", "DBVer", "Debug", "Localize", "Late"));
    EXPECT_THAT(game->Errors(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::StartsWith("Error: "))));

    server.WriteSheet("Late", GameSheet("11"));
    TouchDialog();
    // Only Late is asked for again. Neither the version sheet nor Localize is fetched twice, since
    // the retry goes on at the sheet that failed.
    EXPECT_THAT(FinishLoading(), ElementsAre("Late"));
    EXPECT_EQ(Probe(), 11);
    EXPECT_EQ(DataManager::Instance().VersionText(), "3.1.");
}

TEST_F(SheetService, TheTitleSaysThatItIsFetchingWhileTheServiceIsSilentAndWhyWhatCameIsRefused) {
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Japanese}) {
        UseNewDataFolder();
        server.FallSilent();
        LaunchTitle(language);
        game->Wait(3);
        EXPECT_TRUE(game->ShowsText("LOADING...") && game->ShowsText("DBVer will be loaded from online."));

        // The test server ends its silence with an error, and the next try brings a sheet with a column too many.
        server.WriteSheet("DBVer", "\"Running\"\n\"GameData\",\"Extra\",\"1\",\"Game\",\"\"\n");
        server.Behave();
        ExpectOfferToRetry();
        TouchDialog();
        ExpectRefusalAndOfferToRetry();
        // Compares two truths: the text must be the English one exactly when the language is
        // English. The loop thus also checks that the refusal is translated before any sheet has
        // arrived.
        EXPECT_EQ(LocalizeData::GetLocalize("DataRefused_INFO").starts_with("The game data from the server"),
                  language == SystemLanguage::English);
        EXPECT_FALSE(game->ShowsText(LocalizeData::GetLocalize("LoadFailed_INFO")));
    }
}

TEST_F(SheetService, ASheetThatCouldNotBeImportedOrReadBackIsFetchedOnTheNextStart) {
    // A web page where the table should be. The start still completes, but nothing may be stored
    // under the sheet's name.
    server.WriteSheet("Game", "<html>Please sign in</html>");
    Start();
    EXPECT_FALSE(PreferenceStore::Current().Has("Game"));

    Publish(1, "11");
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
    EXPECT_EQ(Probe(), 11);

    // The recorded version still says current, so the next start fetches nothing and fails on
    // reading the bytes. That failure has to void the record, which the start after it shows by
    // fetching Game again.
    PreferenceStore::Current().SetBytes("Game", "damaged");
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug"));
    EXPECT_EQ(Probe(), 0) << "the table keeps what it shipped with";
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
}

// What real services and editors make of an export. A sound form is taken as if it were the plain one; any other is
// refused: nothing of it is used, stored or recorded as current, and the log names the sheet.
struct SheetForm {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    std::string (*form)(const std::string& sheet);
    bool isSound;
};
// Shared by the content test and the version test, so each form has to make sense for both kinds
// of sheet.
const SheetForm SHEET_FORMS[] = {
    {"CR LF line ends", [](const std::string& sheet) { return ReplaceAll(sheet, "\n", "\r\n"); }, true},
    {"a byte-order mark", [](const std::string& sheet) { return "\xEF\xBB\xBF" + sheet; }, true},
    {"a trailing empty line", [](const std::string& sheet) { return sheet + "\n\n"; }, true},
    {"blank rows inside",
     [](const std::string& sheet) {
         // The position just after the first line end. The blank rows go between the header and
         // the first row: an empty line, a row of empty cells and a line with one space.
         const size_t second = sheet.find('\n') + 1;
         return sheet.substr(0, second) + "\n\"\",\"\",\"\"\n \n" + sheet.substr(second);
     },
     true},
    {"a missing column",
     [](const std::string& sheet) {
         // The third column: the sheet name of the versions, the key of the tuning values.
         std::string cut;
         for (std::string_view line : SplitViews(sheet, "\n")) {
             std::vector<std::string> cells = Split(line, ",");
             // Turns "GameData","1","Game","" into "GameData","1","". The header loses the same
             // cell, so the rows still match it in length and only the missing column can give the
             // sheet away.
             if (cells.size() > 2) cells.erase(cells.begin() + 2);
             for (const std::string& cell : cells) cut += cell + (&cell == &cells.back() ? "\n" : ",");
         }
         return cut;
     },
     false},
    {"its header alone", [](const std::string& sheet) { return sheet.substr(0, sheet.find('\n') + 1); }, false},
    {"a sign-in page", [](const std::string&) { return std::string("<!DOCTYPE html>\n<title>Sign in</title>\n"); },
     false},
};

TEST_F(SheetService, AContentSheetInAnotherFormIsTakenOrRefusedWhole) {
    for (const auto& [name, form, isSound] : SHEET_FORMS) {
        SCOPED_TRACE(name);
        UseNewDataFolder();
        // The server is shared by all passes, so the good sheet has to be put back before each
        // form is tried.
        Publish(1, "11");
        Start();
        ASSERT_EQ(Probe(), 11);

        Publish(2, "22");
        server.WriteSheet("Game", form(GameSheet("22")));
        Start();
        EXPECT_EQ(Probe(), isSound ? 22 : 11) << "a refused sheet leaves the copy cached before";
        if (isSound) {
            EXPECT_THAT(game->Errors(), testing::IsEmpty());
            EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug")) << "it is cached as current";
            EXPECT_EQ(Probe(), 22);
            continue;
        }
        EXPECT_THAT(game->Errors(), ElementsAre(testing::StartsWith("Sheet Game is refused: ")));
        EXPECT_FALSE(game->ShowsText(LocalizeData::GetLocalize("LoadFailed_INFO")));

        EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game")) << "it is not recorded as current";
        EXPECT_EQ(Probe(), 11);
        // The same version as the refused sheet. It is fetched only because the refusal left
        // version 1 on record.
        Publish(2, "22");
        EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
        EXPECT_EQ(Probe(), 22) << "the next start takes the sheet that was put right";
    }
}

TEST_F(SheetService, AVersionSheetInAnotherFormIsTakenOrOffersToTryAgain) {
    // The state shares the first line with column names, unlike in WriteVersions, so that line can
    // serve as the header the forms work on.
    const std::string versions = "\"Running\",\"Version\",\"SheetName\",\"TestSheetName\"\n" + Row("1", "Game");
    for (const auto& [name, form, isSound] : SHEET_FORMS) {
        SCOPED_TRACE(name);
        UseNewDataFolder();
        server.WriteSheet("DBVer", form(versions));
        Launch();
        if (isSound) {
            EXPECT_THAT(FinishLoading(), ElementsAre("DBVer", "Debug", "Game"));
            EXPECT_EQ(Probe(), 11);
            continue;
        }
        ExpectRefusalAndOfferToRetry();
        EXPECT_THAT(game->Errors(), ElementsAre(testing::StartsWith("Error: Sheet DBVer is refused: ")));
        EXPECT_FALSE(PreferenceStore::Current().Has(VERSION_SHEETNAME));
        EXPECT_FALSE(PreferenceStore::Current().Has("Game"));

        server.WriteSheet("DBVer", versions);
        TouchDialog();
        // The first DBVer is the refused one, still in the list because nobody has taken it; the
        // second comes from the touch.
        EXPECT_THAT(FinishLoading(), ElementsAre("DBVer", "DBVer", "Debug", "Game"));
        EXPECT_EQ(Probe(), 11);
    }
}

TEST_F(SheetService, ASheetCachedBeforeInARefusedFormIsFetchedAgain) {
    Start();
    // Puts a sheet with a header and no rows straight into the cache, past the check a download
    // goes through. Its version is on record as current, so the next start reads it back and has
    // to refuse it there.
    SaveLoadManager::Instance().SaveData(SplitImportData(R"("ID","Sort","Key","Value","Info")"), "Game");
    Start();
    EXPECT_EQ(Probe(), 0) << "the table keeps what it shipped with";
    EXPECT_THAT(game->Errors(), ElementsAre("Sheet Game is refused: no row under its header"));
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
    EXPECT_EQ(Probe(), 11);
}

TEST_F(SheetService, ASheetsNameCanChangeNeitherTheRequestNorTheStoresOwnEntries) {
    Start();
    GameManager::PlayRecord().Soul = 777;
    SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
    PreferenceStore::Current().SetString(ACCOUNT_ID_KEY, "MINE");

    // Characters with a meaning in a URL, and one outside ASCII. The server must see the name
    // exactly as written: an unescaped & or # would cut it short, and %2F must not turn into a
    // slash.
    const std::string odd = "雪 &sheet=Item,Game#?%2F";
    std::string rows;
    // Apart from odd, these are names that entries of the store itself may go by. Such a sheet
    // must be skipped without a request, or it would overwrite the saved game or the account.
    for (const std::string name : {"Cinderdeep", "playDataVersion", "UniqueID", "BGMVOLUME", odd.c_str()}) {
        server.WriteSheet(name, GameSheet("22"));
        rows += Row("9", name);
    }
    WriteVersions(rows + Row("9", "DBVer") + Row("9", DamagedGameKey(1)));

    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", odd));
    EXPECT_EQ(Probe(), 22);
    EXPECT_EQ(GameManager::PlayRecord().Soul, 777);
    EXPECT_EQ(PreferenceStore::Current().GetString(ACCOUNT_ID_KEY), "MINE");
}

// Which career is in play never hangs on the prices of the day: one set aside on purpose stays aside, however much
// its upgrades come to be worth.
TEST_F(SheetService, APriceChangedBetweenStartsSwapsNoCareer) {
    // Changes only the fourth cell of one cost row, from 45 to the given price. Each new price
    // needs a new version, or the cached sheet would stay in use.
    const auto publishPrice = [&](int version, const std::string& price) {
        WriteVersions(Row(std::to_string(version), "Game"));
        server.WriteSheet("Game", ReplaceAll(GameSheet("0"), R"("PowerUp0_Cost","240","","45")",
                                             R"("PowerUp0_Cost","240","",")" + price + '"'));
    };
    publishPrice(1, "2");
    Start();
    SaveLoadManager& gate = SaveLoadManager::Instance();
    GameManager::PlayRecord().Soul = 300;
    ASSERT_TRUE(gate.SaveData(GameManager::PlayRecord()));
    // A second career with no souls but three upgrades, whose worth depends on the price. Adopting
    // it sets the first one aside, and BringBack puts the first, with its 300 souls, in play
    // again.
    PlayRecord upgraded = GameManager::PlayRecord();
    upgraded.Soul = 0;
    upgraded.PowerupRecords = {{.No = 0, .Powerup = 3}};
    ASSERT_TRUE(gate.AdoptDownloadedGame(upgraded));
    ASSERT_TRUE(gate.BringBack(DamagedGameKey(1)));

    // The price stays, rises to 900 and falls back to 2. If worth decided, the upgraded career
    // would take over at 900 and the souls would read 0.
    for (const auto& [version, price] : {std::pair(1, "2"), std::pair(2, "900"), std::pair(3, "2")}) {
        publishPrice(version, price);
        Start();
        EXPECT_EQ(GameManager::PlayRecord().Soul, 300) << price;
        EXPECT_FALSE(game->IsShown("Dialog"));
    }
}

}  // namespace
}  // namespace cinder

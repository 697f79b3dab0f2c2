#include <gmock/gmock.h>

#include "core/data/data_manager.h"
#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "engine/base/content.h"
#include "engine/base/strings.h"
#include "engine/storage/preference_store.h"
#include "rules/run/play_record.h"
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

    static std::string GameSheet(const std::string& value) {
        return Content::Read("sheets/Game.csv") + R"("Probe","0","",")" + value + R"(","")";
    }
    void WriteVersions(const std::string& rows, const std::string& state = "Running") {
        server.WriteSheet("DBVer", '"' + state + "\"\n" + rows);
    }
    static std::string Row(const std::string& version, const std::string& sheet,
                           const std::string& table = "GameData") {
        return fmt::format("\"{}\",\"{}\",\"{}\",\"\"\n", table, version, sheet);
    }
    void Publish(int version, const std::string& value) {
        WriteVersions(Row("3", "Localize", "LocalizeData") + Row(std::to_string(version), "Game"));
        server.WriteSheet("Game", GameSheet(value));
    }

    // Starts the game anew on the same data folder.
    void Launch(const std::string& sheetId = "first") {
        game.emplace(GameOptions{.engine = {.dataFolder = dataFolder.Path()},
                                 .isDebugBuild = !switches.empty(),
                                 .settings = fmt::format("sheetService: {}\nsheetId: {}\nsystemData: {{{}}}",
                                                         server.Address(), sheetId, switches)});
        HttpClient::Current().Options().CaFile = server.CaFile();
        game->BeginStage();
    }
    // Gives the sheets that were fetched on the way.
    std::vector<std::string> FinishLoading() {
        game->WaitUntil([] { return DataManager::Instance().IsLoad(); });
        return server.TakeRequestedSheets();
    }
    std::vector<std::string> Start(const std::string& sheetId = "first") {
        Launch(sheetId);
        return FinishLoading();
    }

    void ExpectHalt(const std::string& message) {
        game->WaitUntil([&] { return game->ShowsText(message); }, Game::WATCHDOG_SECONDS, message);
        game->Wait(1);
        EXPECT_FALSE(DataManager::Instance().IsLoad());
    }
    void ExpectOfferToRetry() { ExpectHalt(LocalizeData::GetLocalize("LoadFailed_INFO")); }
    void TouchDialog() {
        game->TapAt({540, 960});
        game->Wait(0.5f);
    }
    static int Probe() { return GameData::Instance().GetGameParamsValue("Probe"); }

    TestServer server{"unused"};
    TempFolder dataFolder;
    std::string switches;
    std::optional<Game> game;
};

TEST_F(SheetService, ASheetIsFetchedOnceForEachVersionAndEachSpreadsheet) {
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Localize", "Game"));
    EXPECT_EQ(Probe(), 11);
    EXPECT_EQ(DataManager::Instance().VersionText(), "3.1.");

    Publish(1, "22");
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug"));
    EXPECT_EQ(Probe(), 11);

    Publish(2, "22");
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
    EXPECT_EQ(Probe(), 22);
    EXPECT_EQ(DataManager::Instance().VersionText(), "3.2.");

    Publish(1, "33");
    EXPECT_THAT(Start("second"), ElementsAre("DBVer", "Debug", "Localize", "Game"));
    EXPECT_EQ(Probe(), 33);
    EXPECT_THAT(game->Errors(), testing::IsEmpty());
    EXPECT_FALSE(Contains(dataFolder.AllBytes(), "Probe")) << "the cache is not encrypted";
}

TEST_F(SheetService, TheDebugSwitchesFetchACurrentSheetAgainOrItsTestSheet) {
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
    Publish(1, "11");
    TouchDialog();
    game->Wait(2);
    EXPECT_FALSE(DataManager::Instance().IsLoad());
    EXPECT_THAT(server.TakeRequestedSheets(), ElementsAre("DBVer"));
}

TEST_F(SheetService, EachFailureOffersToTryAgainFromWhereItStopped) {
    server.AnswerWith({500});
    Launch();
    ExpectOfferToRetry();

    server.Behave();
    WriteVersions(Row("one", "Game"));
    TouchDialog();
    ExpectOfferToRetry();

    WriteVersions(Row("3", "Localize", "LocalizeData") + Row("1", "Late"));
    TouchDialog();
    ExpectOfferToRetry();
    EXPECT_THAT(server.TakeRequestedSheets(), ElementsAre("DBVer", "DBVer", "DBVer", "Debug", "Localize", "Late"));
    EXPECT_THAT(game->Errors(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::StartsWith("Error: "))));

    server.WriteSheet("Late", GameSheet("11"));
    TouchDialog();
    EXPECT_THAT(FinishLoading(), ElementsAre("Late"));
    EXPECT_EQ(Probe(), 11);
    EXPECT_EQ(DataManager::Instance().VersionText(), "3.1.");
}

TEST_F(SheetService, ASheetThatCouldNotBeImportedOrReadBackIsFetchedOnTheNextStart) {
    server.WriteSheet("Game", "<html>Please sign in</html>");
    Start();
    EXPECT_FALSE(PreferenceStore::Current().Has("Game"));

    Publish(1, "11");
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
    EXPECT_EQ(Probe(), 11);

    PreferenceStore::Current().SetBytes("Game", "damaged");
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug"));
    EXPECT_EQ(Probe(), 0) << "the table keeps what it shipped with";
    EXPECT_THAT(Start(), ElementsAre("DBVer", "Debug", "Game"));
}

TEST_F(SheetService, ASheetsNameCanChangeNeitherTheRequestNorTheStoresOwnEntries) {
    Start();
    GameManager::PlayRecord().Soul = 777;
    SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
    PreferenceStore::Current().SetString(ACCOUNT_ID_KEY, "MINE");

    const std::string odd = "雪 &sheet=Item#?%2F";
    std::string rows;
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

}  // namespace
}  // namespace cinder

/*
 * Runs the account service against a database file in a temporary folder and checks its answers to
 * whole request bodies. SetUp registers one account and uploads a game for it, so each case starts
 * with an upload interval already running. Ask builds the body from the fixture's key and game and
 * passes its caller, so a case changes those members and then asks again. Time passes only when a
 * case adds to caller.time.
 */
#include "server/account_service.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "support/engine/temp_folder.h"

namespace cinder {
namespace {

using enum AccountStatus;

class Accounts : public testing::Test {
protected:
    static constexpr AccountRules RULES{.uploadIntervalSeconds = 60, .maxWrongGuesses = 2, .lockSeconds = 900};

    // Replaces the service but keeps the file, so whatever holds after a restart must have been
    // stored. The old service is destroyed before the new one opens the file.
    void Restart() { service.emplace(folder / "accounts.db", "the key", RULES); }

    // One body with every endpoint's fields.
    AccountAnswer Ask(const std::string& endpoint, const std::string& id, const std::string& passcode = "open!") {
        // Doubled braces are fmt's way of writing one. The values go in unescaped, so they must
        // not contain a double quote or a backslash.
        const std::string body =
            fmt::format(R"({{"key":"{}","requestID":{{"id":"{}","os":"","device":""}},"requestApp":{{"version":"1"}},)"
                        R"("pass":"{}","data":"{}","memo":"a memo","isDebug":false,"no":1}})",
                        key, id, passcode, game);
        // An endpoint that gets no answer makes value() throw, which fails the test.
        return service->Answer(endpoint + ".php", body, caller).value();
    }
    static Node ResultOf(const AccountAnswer& answer) { return {answer.result}; }
    std::string Register() { return ResultOf(Ask("StartUp", "")).At("id").AsText(); }

    void SetUp() override {
        Restart();
        id = Register();
        ASSERT_EQ(Ask("DataUpload", id).status, Success);
    }

    // Declared before the service, so it is destroyed after it and the folder outlives the open
    // database.
    TempFolder folder;
    std::optional<AccountService> service;
    Caller caller{.isLoopback = true, .time = 1'000'000};
    std::string key = "the key";
    std::string game = "the first game";
    std::string id;
};

TEST_F(Accounts, IdsAreTypeableAndChosenByTheServer) {
    EXPECT_THAT(id, testing::MatchesRegex("[2-9A-HJ-NP-Z]{10}"));
    EXPECT_NE(Register(), id);
    EXPECT_EQ(ResultOf(Ask("StartUp", id)).At("id").AsText(), id);
    EXPECT_NE(ResultOf(Ask("StartUp", "MINE")).At("id").AsText(), "MINE");
    EXPECT_EQ(Ask("DataUpload", "MINE").status, UnknownAccount);
}

TEST_F(Accounts, AGameIsHandedOutForItsIdAndPasscodeAlone) {
    // The game must now come from the file. The id still matches with a leading space and in lower
    // case.
    Restart();
    std::string typed = " " + id;
    for (char& sign : typed) sign = static_cast<char>(std::tolower(sign));
    EXPECT_EQ(Ask("DataDownload", typed).ToJson(),
              R"({"statusCode":"0","result":{"id":")" + id + R"(","data":"the first game"}})");

    EXPECT_EQ(Ask("DataDownload", id, "open?").ToJson(), R"({"statusCode":"200","result":{}})");
    // An account without a game gets the same status as a wrong passcode or an unknown id.
    EXPECT_EQ(Ask("DataDownload", Register()).status, WrongIdOrPasscode);
    EXPECT_EQ(Ask("DataDownload", "' OR 1=1 --").status, WrongIdOrPasscode);
    EXPECT_FALSE(Contains(folder.AllBytes(), "open!"));
}

TEST_F(Accounts, NothingIsDoneWithoutTheKey) {
    // The right key with one letter added, so a check of the beginning alone would let it through.
    key = "the keys";
    for (const char* endpoint :
         {"StartUp", "DataUpload", "DataDownload", "DeleteAccount", "ReportUpload", "ReportDownload"}) {
        EXPECT_EQ(Ask(endpoint, id).status, WrongKey) << endpoint;
    }
}

TEST_F(Accounts, UploadsMustWaitTheirInterval) {
    // Reports have an interval of their own, so this succeeds straight after the game upload in
    // SetUp.
    ASSERT_EQ(Ask("ReportUpload", id).status, Success);
    game = "the second game";
    // 45 of the 60 seconds have passed, which leaves the 15 in the answer.
    caller.time += 45;
    for (const char* endpoint : {"DataUpload", "ReportUpload"}) {
        EXPECT_EQ(Ask(endpoint, id).ToJson(), R"({"statusCode":"300","result":{"id":")" + id + R"(","interval":15}})");
    }
    // Exactly 60 seconds is enough, and the refused tries haven't restarted the wait. The refused
    // report used up no number, so this one is 2.
    caller.time += 15;
    EXPECT_EQ(ResultOf(Ask("ReportUpload", id)).At("reportno").AsInt(), 2);
    // An unfit passcode doesn't start the interval either, as the next upload succeeds at the same
    // moment. That upload also replaces the old passcode.
    EXPECT_EQ(Ask("DataUpload", id, "abc").status, UnfitPasscode);
    EXPECT_EQ(Ask("DataUpload", id, "other").status, Success);
    EXPECT_EQ(ResultOf(Ask("DataDownload", id, "other")).At("data").AsText(), "the second game");
}

TEST_F(Accounts, WrongGuessesLockTheAccountForAWhile) {
    Ask("DataDownload", id, "0000");
    Ask("DataDownload", id, "0001");
    // The two wrong guesses must be stored, or a restart would lift the lock.
    Restart();
    // One second short of the 900, so even the right passcode is refused.
    caller.time += 899;
    EXPECT_EQ(Ask("DataDownload", id).status, TooManyGuesses);

    caller.time += 1;
    EXPECT_EQ(Ask("DataDownload", id, "0002").status, WrongIdOrPasscode);
    EXPECT_EQ(Ask("DataDownload", id).status, TooManyGuesses) << "one guess in each period";

    caller.time += 900;
    EXPECT_EQ(Ask("DataDownload", id).status, Success);
    // One wrong guess after a success is below the limit of 2, so the account stays open.
    Ask("DataDownload", id, "0003");
    EXPECT_EQ(Ask("DataDownload", id).status, Success) << "the right passcode clears the count";
}

// The body asks for report number 1, which doesn't exist until the upload.
TEST_F(Accounts, ReportsGoToLoopbackCallersOnly) {
    EXPECT_EQ(Ask("ReportDownload", "").status, UnknownReport);
    Ask("ReportUpload", id);
    EXPECT_EQ(ResultOf(Ask("ReportDownload", "")).At("data").AsText(), game);
    caller.isLoopback = false;
    EXPECT_EQ(Ask("ReportDownload", "").ToJson(), R"({"statusCode":"400","result":{}})");
}

TEST_F(Accounts, DeletingWipesOneAccountsGameAndReports) {
    Ask("ReportUpload", id);
    // Changed before the second account uploads, so the first game's text belongs to the deleted
    // account alone.
    game = "another player's";
    const std::string other = Register();
    Ask("DataUpload", other);

    EXPECT_EQ(Ask("DeleteAccount", id).status, Success);
    // Deleting an account that is already gone counts as success, so a repeated request does no
    // harm.
    EXPECT_EQ(Ask("DeleteAccount", id).status, Success);
    for (const std::string& trace : {id, std::string("the first game"), std::string("a memo")}) {
        // Searches the raw bytes of the folder, because a deleted database row can leave its text
        // behind in the file.
        EXPECT_FALSE(Contains(folder.AllBytes(), trace)) << trace;
    }
    EXPECT_EQ(Ask("DataDownload", other).status, Success);
}

}  // namespace
}  // namespace cinder

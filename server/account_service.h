#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/node.h"
#include "engine/storage/database.h"

namespace cinder {

// The values of an answer's "statusCode". The game tells apart the first three, and shows any other as a number.
enum class AccountStatus {
    Success = 0,
    WrongIdOrPasscode = 200,
    TooSoon = 300,
    WrongKey = 100,
    UnknownAccount = 201,
    TooManyGuesses = 202,
    UnfitPasscode = 203,
    NotLocal = 400,
    UnknownReport = 401,
};

struct AccountRules {
    // Between two uploads of one account, and between two of its reports.
    int uploadIntervalSeconds = 60;
    // After so many wrong passcodes in a row, an account takes one guess in each lock period.
    int maxWrongGuesses = 5;
    int lockSeconds = 15 * 60;
};

struct Caller {
    bool isLoopback = false;
    // In seconds since the epoch.
    int64_t time = 0;
};

struct AccountAnswer {
    AccountStatus status = AccountStatus::Success;
    Node::Map result;

    std::string ToJson() const;
};

// Accounts, their saved games and their reports. Knows nothing of HTTP, and serves one request at a time.
class AccountService {
public:
    AccountService(const std::string& databasePath, std::string key, AccountRules rules);

    // Nothing for an unknown endpoint. Throws a DataError when the body is not the endpoint's record.
    std::optional<AccountAnswer> Answer(std::string_view endpoint, std::string_view body, Caller caller);

private:
    AccountAnswer StartUp(const Node& request, Caller caller);
    AccountAnswer DataUpload(const Node& request, Caller caller);
    AccountAnswer DataDownload(const Node& request, Caller caller);
    AccountAnswer DeleteAccount(const Node& request, Caller caller);
    AccountAnswer ReportUpload(const Node& request, Caller caller);
    AccountAnswer ReportDownload(const Node& request, Caller caller);

    bool Exists(const std::string& id);
    // `lastTimeQuery` gives the time of the account's last upload of this kind, if there was one.
    std::optional<AccountAnswer> RefuseUpload(const std::string& id, const char* lastTimeQuery, Caller caller);

    Database _database;
    std::string _key;
    AccountRules _rules;
};

}  // namespace cinder

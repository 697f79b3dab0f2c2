/*
 * Answers the game's account requests from an SQLite database. Answer finds the endpoint, parses
 * the body and checks the key before it calls a handler, so no handler runs for a request with a
 * wrong key. The handlers share three tables, in which saves and reports hang on a row of
 * accounts. Both kinds of upload pass through RefuseUpload first, which wants a known account and
 * enough time since the last one. A refusal is an ordinary answer with its own status, while a
 * malformed record leaves as an exception.
 */
#include "server/account_service.h"

#include <cctype>
#include <map>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/storage/crypto.h"

namespace cinder {
namespace {

// 32 signs, none of which can be taken for another; ten of them hold 50 bits.
constexpr std::string_view ID_SIGNS = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr size_t ID_LENGTH = 10;
constexpr size_t SHORTEST_PASSCODE_BYTES = 4;

std::string NewId() {
    std::string id = RandomBytes(ID_LENGTH);
    // The 256 values of a byte divide evenly among 32 signs, so each sign is equally likely; a
    // count that does not divide 256 would favour the first signs. A byte of 200 gives 200 % 32 =
    // 8, the sign 'A'.
    for (char& sign : id) sign = ID_SIGNS[static_cast<unsigned char>(sign) % ID_SIGNS.size()];
    return id;
}

// Players type the id by hand, so its case and the spaces round it do not count.
std::string IdOf(const Node& request) {
    std::string id(Trim(request.At("requestID").At("id").AsText()));
    // Ids are made in upper case, so " ab2c " has to become "AB2C" to match one. The cast is
    // needed because toupper is undefined for the negative values that a signed char can hold.
    for (char& sign : id) sign = static_cast<char>(std::toupper(static_cast<unsigned char>(sign)));
    return id;
}

}  // namespace

std::string AccountAnswer::ToJson() const {
    // The status goes out as a text, such as "200", because the game's Response record holds it as
    // a string.
    return WriteJson({Node::Map{{"statusCode", {std::to_string(ToInt(status))}}, {"result", {result}}}});
}

AccountService::AccountService(const std::string& databasePath, std::string key, AccountRules rules)
    : _database(databasePath), _key(std::move(key)), _rules(rules) {
    // SQLite by default ignores foreign keys until a connection asks for them. Without this, ON
    // DELETE CASCADE would do nothing and a deleted account would leave its save and reports
    // behind.
    _database.Execute("PRAGMA foreign_keys = ON");
    _database.Execute("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY)");
    // The account is the primary key, so an account has one save at most and an upload replaces
    // it.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS saves (
        account TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, time INTEGER, salt BLOB, hash BLOB,
        wrong_guesses INTEGER DEFAULT 0, last_guess_time INTEGER DEFAULT 0, data TEXT))");
    // With AUTOINCREMENT a number is not given out again after its report is deleted, so an old
    // number cannot come to mean another report.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS reports (
        number INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT REFERENCES accounts ON DELETE CASCADE, time INTEGER,
        version TEXT, is_debug INTEGER, os TEXT, device TEXT, memo TEXT, data TEXT))");
}

std::optional<AccountAnswer> AccountService::Answer(std::string_view endpoint, std::string_view body, Caller caller) {
    // A handler can be reached only through an entry here. The keys view string literals, which
    // live as long as the program.
    static const std::map<std::string_view, AccountAnswer (AccountService::*)(const Node&, Caller)> endpoints = {
        {"StartUp.php", &AccountService::StartUp},           {"DataUpload.php", &AccountService::DataUpload},
        {"DataDownload.php", &AccountService::DataDownload}, {"DeleteAccount.php", &AccountService::DeleteAccount},
        {"ReportUpload.php", &AccountService::ReportUpload}, {"ReportDownload.php", &AccountService::ReportDownload},
    };
    if (!endpoints.contains(endpoint)) return std::nullopt;

    const Node request = ParseJson(body);
    if (!SecretsMatch(request.At("key").AsText(), _key)) return AccountAnswer{AccountStatus::WrongKey};
    return (this->*endpoints.at(endpoint))(request, caller);
}

AccountAnswer AccountService::StartUp(const Node& request, Caller) {
    std::string id = IdOf(request);
    // A known id comes back unchanged, so a repeated call makes no second account. An empty or
    // unknown id is dropped for a new one. Should NewId ever repeat an id, the primary key refuses
    // the row, so two players do not end up sharing an account.
    if (!Exists(id)) {
        id = NewId();
        _database.Execute("INSERT INTO accounts VALUES (?)", id);
    }
    return {AccountStatus::Success, {{"id", {id}}}};
}

AccountAnswer AccountService::DataUpload(const Node& request, Caller caller) {
    const std::string id = IdOf(request);
    const std::string& passcode = request.At("pass").AsText();
    const std::string& data = request.At("data").AsText();
    // This counts bytes, not characters: two characters of two bytes each are enough.
    if (passcode.size() < SHORTEST_PASSCODE_BYTES) return {AccountStatus::UnfitPasscode};
    if (auto refusal = RefuseUpload(id, "SELECT time FROM saves WHERE account = ?", caller)) return *refusal;

    const std::string salt = RandomBytes(SALT_SIZE);
    // REPLACE removes the old row, so the columns not named here return to their defaults. An
    // upload therefore also sets the count of wrong guesses back to 0.
    _database.Execute("INSERT OR REPLACE INTO saves (account, time, salt, hash, data) VALUES (?, ?, ?, ?, ?)", id,
                      caller.time, Blob{salt}, Blob{DeriveKey(passcode, salt)}, data);
    return {AccountStatus::Success, {{"id", {id}}}};
}

AccountAnswer AccountService::DataDownload(const Node& request, Caller caller) {
    const std::string id = IdOf(request);
    const std::string& passcode = request.At("pass").AsText();

    Rows save =
        _database.Query("SELECT wrong_guesses, last_guess_time, salt, hash, data FROM saves WHERE account = ?", id);
    if (!save.Next()) return {AccountStatus::WrongIdOrPasscode};
    const int64_t wrongGuesses = save.Integer(0);
    const int64_t lastGuessTime = save.Integer(1);
    const std::string salt = save.Text(2);
    const std::string hash = save.Text(3);
    const std::string data = save.Text(4);
    // While a query is open, a write would not be committed, nor its failure seen.
    save.Next();

    // With the default rules, a fifth wrong guess in a row at time 1000 shuts the account until
    // 1900. Guesses before that are refused unexamined and not recorded, so they do not lengthen
    // the lock. At 1900 one guess is taken: a wrong one makes the count 6 and locks until 2800, a
    // right one clears it.
    if (wrongGuesses >= _rules.maxWrongGuesses && caller.time < lastGuessTime + _rules.lockSeconds) {
        return {AccountStatus::TooManyGuesses};
    }
    const bool isRight = SecretsMatch(DeriveKey(passcode, salt), hash);
    // The guess is recorded before its outcome is answered, and a right one ends the row of wrong
    // ones.
    _database.Execute("UPDATE saves SET wrong_guesses = ?, last_guess_time = ? WHERE account = ?",
                      isRight ? 0 : wrongGuesses + 1, caller.time, id);
    if (!isRight) return {AccountStatus::WrongIdOrPasscode};
    return {AccountStatus::Success, {{"id", {id}}, {"data", {data}}}};
}

// Succeeds for an account that is gone already: a second device that shared it could otherwise never let go of it.
AccountAnswer AccountService::DeleteAccount(const Node& request, Caller) {
    const std::string id = IdOf(request);
    _database.Execute("DELETE FROM accounts WHERE id = ?", id);
    return {AccountStatus::Success, {{"id", {id}}}};
}

AccountAnswer AccountService::ReportUpload(const Node& request, Caller caller) {
    const std::string id = IdOf(request);
    // RefuseUpload reads just the first row, so the newest report must come first; numbers grow,
    // so the highest is the newest.
    const char* lastTimeQuery = "SELECT time FROM reports WHERE account = ? ORDER BY number DESC";
    if (auto refusal = RefuseUpload(id, lastTimeQuery, caller)) return *refusal;

    const Node& sender = request.At("requestID");
    // The NULL lets SQLite pick the number. No columns are named, so the values must keep the
    // order of the table's definition.
    _database.Execute("INSERT INTO reports VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)", id, caller.time,
                      request.At("requestApp").At("version").AsText(), request.At("isDebug").AsBool(),
                      sender.At("os").AsText(), sender.At("device").AsText(), request.At("memo").AsText(),
                      request.At("data").AsText());
    // The number column is an alias of SQLite's rowid, so this is the new report's number. It
    // holds because requests are served one at a time and no other insert can come between.
    Rows number = _database.Query("SELECT last_insert_rowid()");
    number.Next();
    return {AccountStatus::Success, {{"id", {id}}, {"reportno", {number.Integer(0)}}}};
}

// A report gives away its sender's id and saved game, and the key that asks for it ships with every copy of the game.
AccountAnswer AccountService::ReportDownload(const Node& request, Caller caller) {
    if (!caller.isLoopback) return {AccountStatus::NotLocal};
    Rows report = _database.Query("SELECT account, data FROM reports WHERE number = ?", request.At("no").AsInt());
    if (!report.Next()) return {AccountStatus::UnknownReport};
    return {AccountStatus::Success, {{"id", {report.Text(0)}}, {"data", {report.Text(1)}}}};
}

bool AccountService::Exists(const std::string& id) {
    return _database.Query("SELECT 1 FROM accounts WHERE id = ?", id).Next();
}

std::optional<AccountAnswer> AccountService::RefuseUpload(const std::string& id, const char* lastTimeQuery,
                                                          Caller caller) {
    if (!Exists(id)) return AccountAnswer{AccountStatus::UnknownAccount};
    Rows last = _database.Query(lastTimeQuery, id);
    // With an interval of 60 and a last upload at 1000, a call at 1045 is told to wait 1000 + 60 -
    // 1045 = 15 seconds, and one at 1060 gets 0 and passes. A first upload has no row and passes
    // too.
    const int64_t wait = last.Next() ? last.Integer(0) + _rules.uploadIntervalSeconds - caller.time : 0;
    if (wait <= 0) return std::nullopt;
    return AccountAnswer{AccountStatus::TooSoon, {{"id", {id}}, {"interval", {wait}}}};
}

}  // namespace cinder

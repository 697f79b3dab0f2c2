#include "engine/storage/database.h"

#include <sqlite3.h>

#include <fmt/core.h>
#include <cerrno>

namespace cinder {
namespace {

constexpr int LOCK_WAIT_MILLISECONDS = 2000;

// SQLite reports a file that may not grow as an error of input and output, and the system's own code tells better.
WriteFailure FailureOf(int result, int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteFailure::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return WriteFailure::NotPermitted;
        default: break;
    }
    switch (result & 0xff) {
        case SQLITE_FULL: return WriteFailure::NoRoom;
        // A folder or a file that may not be written, or a folder in the file's place.
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: return WriteFailure::NotPermitted;
        default: return WriteFailure::Other;
    }
}

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errmsg(connection), result == SQLITE_CORRUPT || result == SQLITE_NOTADB,
                        FailureOf(result, sqlite3_system_errno(connection)));
}

// SQLite takes a null pointer for the value NULL, and an empty view may hold one.
const char* DataOf(std::string_view text) {
    return text.empty() ? "" : text.data();
}

}  // namespace

Rows::Rows(sqlite3* connection, const char* sql) : _connection(connection), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    _statement.reset(statement);
}

void Rows::Bind(int64_t value) {
    Check(_connection, sqlite3_bind_int64(_statement.get(), ++_boundCount, value));
}

void Rows::Bind(double value) {
    Check(_connection, sqlite3_bind_double(_statement.get(), ++_boundCount, value));
}

void Rows::Bind(std::string_view value) {
    Check(_connection, sqlite3_bind_text64(_statement.get(), ++_boundCount, DataOf(value), value.size(),
                                           SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(Blob value) {
    Check(_connection, sqlite3_bind_blob64(_statement.get(), ++_boundCount, DataOf(value.bytes), value.bytes.size(),
                                           SQLITE_TRANSIENT));
}

bool Rows::Next() {
    const int result = sqlite3_step(_statement.get());
    Check(_connection, result);
    return result == SQLITE_ROW;
}

Rows::Type Rows::TypeOf(int column) const {
    switch (sqlite3_column_type(_statement.get(), column)) {
        case SQLITE_INTEGER: return Type::Integer;
        case SQLITE_FLOAT: return Type::Real;
        case SQLITE_TEXT: return Type::Text;
        case SQLITE_BLOB: return Type::Blob;
        default: return Type::Null;
    }
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

double Rows::Real(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return data ? std::string(data, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    _connection.reset(connection);
    Check(connection, result);

    sqlite3_busy_timeout(connection, LOCK_WAIT_MILLISECONDS);
    KeepDurable("main");
}

// A write-ahead log would keep removed values readable until its next checkpoint, and would let a transaction over two
// files reach one of them alone.
void Database::KeepDurable(std::string_view schema) {
    for (const char* pragma : {"journal_mode = TRUNCATE", "synchronous = FULL", "secure_delete = ON"}) {
        Execute(fmt::format("PRAGMA {}.{}", schema, pragma).c_str());
    }
}

void Database::Attach(const std::string& path, std::string_view schema) {
    Execute(fmt::format("ATTACH DATABASE ? AS {}", schema).c_str(), path);
    try {
        KeepDurable(schema);
    } catch (...) {
        Detach(schema);
        throw;
    }
}

void Database::Detach(std::string_view schema) noexcept {
    const std::string sql = fmt::format("DETACH DATABASE {}", schema);
    sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

void Database::Transaction(const std::function<void()>& statements) {
    Execute("BEGIN IMMEDIATE");
    try {
        statements();
        Execute("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back already, so this may fail.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace cinder

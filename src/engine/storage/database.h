#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/enum.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cinder {

// What kept a write from the disk, told apart as far as the player could do something about it.
CINDER_ENUM(WriteFailure, None, NoRoom, NotPermitted, Other);

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage, WriteFailure failure = WriteFailure::Other)
        : runtime_error(message), IsDamage(isDamage), Failure(failure) {}

    // The file's content is at fault, rather than access to it.
    bool IsDamage;
    WriteFailure Failure;
};

// Marks a value as bytes rather than text.
struct Blob {
    std::string_view bytes;
};

// The rows of one statement. Columns count from 0.
class Rows {
public:
    enum class Type { Integer, Real, Text, Blob, Null };

    // Runs the statement up to its next row; false when there is none.
    bool Next();

    Type TypeOf(int column) const;
    int64_t Integer(int column) const;
    double Real(int column) const;
    // A text or a blob.
    std::string Text(int column) const;

private:
    friend class Database;

    Rows(sqlite3* connection, const char* sql);
    void Bind(int64_t value);
    void Bind(int value) { Bind(int64_t{value}); }
    void Bind(double value);
    void Bind(std::string_view value);
    void Bind(Blob value);

    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    int _boundCount = 0;
};

// An SQLite file whose commits are durable and leave no trace of what they removed. Values reach a statement only
// through its `?` marks. Every failure is a DatabaseError.
class Database {
public:
    explicit Database(const std::string& path);

    template <class... Values>
    [[nodiscard]] Rows Query(const char* sql, const Values&... values) {
        Rows rows(_connection.get(), sql);
        (rows.Bind(values), ...);
        return rows;
    }

    template <class... Values>
    void Execute(const char* sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        while (rows.Next()) {
        }
    }

    // Undoes what `statements` did when they throw.
    void Transaction(const std::function<void()>& statements);

    // Opens another file beside this one, kept as this one is, for statements that name it as `schema`. A transaction
    // that writes both reaches the disk in both or in neither. `schema` is a name of the code's, never of input.
    void Attach(const std::string& path, std::string_view schema);
    void Detach(std::string_view schema) noexcept;

private:
    void KeepDurable(std::string_view schema);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace cinder

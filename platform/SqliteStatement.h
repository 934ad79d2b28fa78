// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement. Values only ever reach SQL as bound parameters.
// Step() and friends return SQLite result codes; the owner of the
// connection decides what an error means for its file.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // On failure the statement is empty and `rc` holds the error.
    SqliteStatement(sqlite3* db, const char* sql, int& rc);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindReal(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Clears the bindings and makes the statement ready to run again.
    void Reset();

    // Storage class of a result column (SQLITE_INTEGER, SQLITE_TEXT, ...).
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnReal(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/SaveFileError.h"
#include "platform/SqliteStatement.h"

struct sqlite3;

// The key-value table a game file holds: its name and how to create it.
// Both are constants of the game's code, never data.
struct SqliteTable {
    const char* name;
    const char* createSql;
};

// One of the game's SQLite files, opened exclusively for this run.
//
// Opening checks the file before anything is written to it: a file that is
// not a database, fails its integrity check, holds another program's tables,
// comes from a newer game or cannot be read and written throws SaveFileError
// and is left byte for byte as it was. A missing file (and its folder) is
// created with the table.
//
// Journal: WAL with synchronous=FULL. A commit is one append to the log plus
// one fsync, so it is on disk when the call returns and survives a kill or a
// power cut; the rollback journal would need about three fsyncs per commit.
// The connection keeps an exclusive lock, so a second copy of the game cannot
// interleave its own saves with ours, and the WAL index lives in memory (no
// -shm file). Before SQLite opens the file the game claims it whole (flock),
// which tells another copy of the game (InUse) from another program that has
// the file locked (HeldByProgram).
class SqliteDatabase {
public:
    SqliteDatabase(std::string path, const SqliteTable& table);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const std::string& Path() const { return path_; }

    // Throws SaveFileError when the statement cannot be prepared.
    SqliteStatement Prepare(const char* sql);
    // Runs fixed SQL; `problem` names the failure for the error.
    void Exec(const char* sql, SaveFileProblem problem = SaveFileProblem::WriteFailed);
    // Like Exec, but reports failure instead of throwing (for rollbacks).
    bool TryExec(const char* sql);
    // Throws the error for an SQLite result code.
    [[noreturn]] void Fail(SaveFileProblem problem, int rc);
    // True while a transaction is open on the connection.
    bool InTransaction() const;
    // Moves every commit from the log into the main file and empties the
    // log, so the main file alone is the whole save. False when it could not
    // (the commits are then still safe in the log).
    bool Checkpoint();
    // The connection, for SQLite's backup API.
    sqlite3* Handle() { return db_; }

private:
    void PrepareLocation();
    void ClaimForThisRun();
    void CheckIntegrity();
    void CheckOrCreateSchema(const SqliteTable& table);
    void SetJournal();

    std::string path_;
    sqlite3* db_ = nullptr;
    int claim_ = -1;
};

// SPDX-License-Identifier: MIT
#include "platform/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/PrivateFolders.h"
#include "platform/SaveWrites.h"
#include "platform/SqlitePath.h"

namespace {

// Marks a file as one of this game's ("PTG1"), so a database that belongs to
// something else is refused rather than written into.
constexpr std::int64_t kApplicationId = 0x50544731;
constexpr std::int64_t kFormatVersion = 1;
constexpr int kBusyTimeoutMs = 500;

SaveFileProblem ProblemForOpen(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB: return SaveFileProblem::NotADatabase;
        case SQLITE_CORRUPT: return SaveFileProblem::Damaged;
        // The game's own copies are told apart by the claim taken before
        // SQLite opens the file; a lock SQLite meets after it is another program's.
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveFileProblem::HeldByProgram;
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN: return SaveFileProblem::NoPermission;
        default: return SaveFileProblem::Damaged;
    }
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::string path, const SqliteTable& table) : path_(std::move(path)) {
    PrepareLocation();
    ClaimForThisRun();
    std::error_code ec;
    const bool hadLog = std::filesystem::exists(path_ + "-wal", ec);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(SqlitePlainPath(path_).c_str(), &db_, flags, nullptr);
    try {
        if (rc != SQLITE_OK) Fail(ProblemForOpen(rc), rc);
        sqlite3_extended_result_codes(db_, 1);
        if (sqlite3_db_readonly(db_, "main") == 1) Fail(SaveFileProblem::NoPermission, SQLITE_READONLY);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        Exec("PRAGMA locking_mode=EXCLUSIVE", SaveFileProblem::HeldByProgram);
        CheckIntegrity();
        CheckOrCreateSchema(table);
        SetJournal();
        // Take the lock now, so a second copy of the game fails at its start
        // instead of at its first save.
        Exec("BEGIN EXCLUSIVE", SaveFileProblem::HeldByProgram);
        Exec("COMMIT", SaveFileProblem::HeldByProgram);
    } catch (...) {
        // A refused file keeps the log a killed game left beside it: closing
        // would otherwise fold that log into the file and delete it. (A log
        // SQLite made on opening is empty, and closing removes it.)
        if (db_ && hadLog) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (claim_ >= 0) ::close(claim_);
        claim_ = -1;
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    // Closing folds the log into the main file and removes it.
    Checkpoint();
    sqlite3_close_v2(db_);
    // Only after SQLite let go: closing any descriptor of the file drops the
    // process's record locks on it.
    if (claim_ >= 0) ::close(claim_);
}

void SqliteDatabase::ClaimForThisRun() {
    // A whole-file claim (flock) that only the game takes: it is separate from
    // SQLite's record locks, so a refused claim means another copy of the game.
    claim_ = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (claim_ < 0) throw SaveFileError(path_, SaveFileProblem::NoPermission, std::strerror(errno));
    if (::flock(claim_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(claim_);
        claim_ = -1;
        if (err == EWOULDBLOCK) throw SaveFileError(path_, SaveFileProblem::InUse);
        throw SaveFileError(path_, SaveFileProblem::NoPermission, std::strerror(err));
    }
}

void SqliteDatabase::PrepareLocation() {
    namespace fs = std::filesystem;
    if (path_.empty() || path_.find('\0') != std::string::npos) throw SaveFileError(path_, SaveFileProblem::NotAFile);
    const fs::path file(path_);
    std::error_code ec;
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    CreatePrivateFolders(folder, ec);
    if (ec) throw SaveFileError(path_, SaveFileProblem::CannotCreate, ec.message());
    // The log file is created beside the save, so the folder must be writable.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) throw SaveFileError(path_, SaveFileProblem::NoPermission);
    const fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) return;
    if (ec) throw SaveFileError(path_, SaveFileProblem::NoPermission, ec.message());
    if (st.type() != fs::file_type::regular) throw SaveFileError(path_, SaveFileProblem::NotAFile);
    if (::access(path_.c_str(), R_OK | W_OK) != 0) throw SaveFileError(path_, SaveFileProblem::NoPermission);
}

void SqliteDatabase::CheckIntegrity() {
    int rc = SQLITE_OK;
    SqliteStatement check(db_, "PRAGMA integrity_check", rc);
    if (rc != SQLITE_OK) Fail(ProblemForOpen(rc), rc);
    rc = check.Step();
    if (rc != SQLITE_ROW) Fail(ProblemForOpen(rc), rc);
    const std::string verdict = check.ColumnText(0);
    if (verdict != "ok") throw SaveFileError(path_, SaveFileProblem::Damaged, verdict);
}

void SqliteDatabase::CheckOrCreateSchema(const SqliteTable& table) {
    auto single = [this](const char* sql) {
        SqliteStatement st = Prepare(sql);
        const int rc = st.Step();
        if (rc != SQLITE_ROW) Fail(ProblemForOpen(rc), rc);
        return st.ColumnInt(0);
    };
    const std::int64_t objects = single("SELECT count(*) FROM sqlite_schema");
    const std::int64_t appId = single("PRAGMA application_id");
    const std::int64_t version = single("PRAGMA user_version");

    if (objects == 0 && (appId == 0 || appId == kApplicationId)) {
        // A new (or empty) file: lay it out in one transaction.
        Exec("BEGIN IMMEDIATE", SaveFileProblem::CannotCreate);
        // Pragmas take no parameters; the numbers are the constants above.
        const std::string marks =
            "PRAGMA application_id=" + std::to_string(kApplicationId) + "; PRAGMA user_version=" + std::to_string(kFormatVersion);
        Exec(marks.c_str(), SaveFileProblem::CannotCreate);
        Exec(table.createSql, SaveFileProblem::CannotCreate);
        Exec("COMMIT", SaveFileProblem::CannotCreate);
        return;
    }
    if (appId != kApplicationId) throw SaveFileError(path_, SaveFileProblem::WrongContents);
    if (version > kFormatVersion) throw SaveFileError(path_, SaveFileProblem::NewerVersion);

    SqliteStatement columns = Prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    columns.BindText(1, table.name);
    std::vector<std::string> names;
    int rc;
    while ((rc = columns.Step()) == SQLITE_ROW) names.push_back(columns.ColumnText(0));
    if (rc != SQLITE_DONE) Fail(ProblemForOpen(rc), rc);
    if (names != std::vector<std::string>{"key", "type", "value"})
        throw SaveFileError(path_, SaveFileProblem::WrongContents, std::string("no table ") + table.name);
}

void SqliteDatabase::SetJournal() {
    SqliteStatement mode = Prepare("PRAGMA journal_mode=WAL");
    const int rc = mode.Step();
    if (rc != SQLITE_ROW) Fail(SaveFileProblem::CannotCreate, rc);
    // A file system without WAL keeps the rollback journal, which is just as
    // durable with synchronous=FULL, only slower.
    Exec("PRAGMA synchronous=FULL", SaveFileProblem::CannotCreate);
}

SqliteStatement SqliteDatabase::Prepare(const char* sql) {
    int rc = SQLITE_OK;
    SqliteStatement st(db_, sql, rc);
    if (rc != SQLITE_OK) Fail(ProblemForOpen(rc), rc);
    return st;
}

void SqliteDatabase::Exec(const char* sql, SaveFileProblem problem) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(problem, rc);
}

bool SqliteDatabase::TryExec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SqliteDatabase::Fail(SaveFileProblem problem, int rc) {
    std::string detail = sqlite3_errstr(rc);
    if (db_ && sqlite3_errcode(db_) == rc) detail = sqlite3_errmsg(db_);
    throw SaveFileError(path_, problem, detail);
}

bool SqliteDatabase::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool SqliteDatabase::Checkpoint() {
    if (!db_ || InTransaction()) return false;
    // A truncating checkpoint reports no frame counts: an empty log is what
    // shows that nothing moved into the file.
    std::error_code ec;
    const bool hadFrames = std::filesystem::file_size(path_ + "-wal", ec) > 0 && !ec;
    int logFrames = 0, moved = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &moved);
    if (rc == SQLITE_OK && hadFrames) TellSaveWritten(path_);
    return rc == SQLITE_OK && logFrames <= moved;
}

// SPDX-License-Identifier: MIT
#include "platform/SaveArchive.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include "platform/DataDir.h"
#include "platform/SaveBackups.h"
#include "platform/SaveFileError.h"
#include "platform/SqlitePath.h"
#include "platform/StoredList.h"
#include "platform/StoredType.h"

namespace {

using namespace stored_type;

// "PTGX": an export of this game, never mistaken for a save file ("PTG1").
constexpr std::int64_t kArchiveId = 0x50544758;
// Write stores this as user_version, and Read refuses a higher number, so a game that knows format
// 1 turns away a file of format 2.
constexpr std::int64_t kArchiveFormat = 1;

// The export's tables, created by exactly these statements; a file whose
// tables were made otherwise (no primary key, other column types...) is not
// an export, even with the right names.
const std::pair<const char*, const char*> kTables[] = {
    {"archive_meta", "CREATE TABLE archive_meta(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID"},
    {"save_values", "CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID"},
    {"pref_values", "CREATE TABLE pref_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID"},
};

// Expects a statement whose parameters are ?1 key, ?2 type and ?3 value. The storage class picks
// the bind call, not the type number, so a value goes back in the form it was read.
void BindRow(SqliteStatement& st, const StoredRow& row) {
    st.BindText(1, row.key);
    st.BindInt(2, row.type);
    switch (row.storage) {
        case SQLITE_INTEGER: st.BindInt(3, row.integer); break;
        case SQLITE_FLOAT: st.BindReal(3, row.real); break;
        case SQLITE_TEXT: st.BindText(3, row.text); break;
        default: break;  // NULL stays unbound
    }
}

// Expects the columns in the order key, type, value. The bytes of a blob are kept in text so that
// the checksum covers them; CheckStoredRow then refuses the row, as no type allows a blob.
StoredRow RowFrom(SqliteStatement& st) {
    StoredRow row;
    row.key = st.ColumnText(0);
    row.type = st.ColumnInt(1);
    row.storage = st.ColumnType(2);
    if (row.storage == SQLITE_INTEGER) row.integer = st.ColumnInt(2);
    else if (row.storage == SQLITE_FLOAT) row.real = st.ColumnReal(2);
    else if (row.storage == SQLITE_TEXT) row.text = st.ColumnText(2);
    else if (row.storage == SQLITE_BLOB) row.text = st.ColumnText(2);
    return row;
}

// A read-only connection to a file the game did not open itself.
class ForeignFile {
public:
    explicit ForeignFile(const std::string& path) {
        if (sqlite3_open_v2(SqlitePlainPath(path).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
        if (db_) sqlite3_exec(db_, "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr);
    }
    ~ForeignFile() { sqlite3_close_v2(db_); }
    ForeignFile(const ForeignFile&) = delete;
    ForeignFile& operator=(const ForeignFile&) = delete;
    bool Open() const { return db_ != nullptr; }
    // First column of the first row; nullopt on any error.
    std::optional<std::string> Text(const char* sql) {
        int rc = SQLITE_OK;
        SqliteStatement st(db_, sql, rc);
        if (rc != SQLITE_OK || st.Step() != SQLITE_ROW) return std::nullopt;
        return st.ColumnText(0);
    }
    sqlite3* Handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

std::string Both(const std::string& en, const std::string& ja) { return en + "\n" + ja; }

// One FNV-1a step per byte: xor first, then multiply, wrapping at 64 bits. The caller's h carries
// the state from call to call, so the order of the calls is part of the result.
void Hash(std::uint64_t& h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= 0x100000001b3ULL;
    }
}

// The closing zero byte marks where a text ends. Without it the pair "ab", "c" would hash the same
// as "a", "bc".
void HashText(std::uint64_t& h, const std::string& text) {
    Hash(h, text.data(), text.size());
    const char end = '\0';
    Hash(h, &end, 1);
}

// Takes the rows by value because it sorts them: the sum does not depend on the order the caller
// holds them in. Hashing the table name makes a row moved to the other table change the sum.
void HashRows(std::uint64_t& h, const char* table, std::vector<StoredRow> rows) {
    std::sort(rows.begin(), rows.end(), [](const StoredRow& a, const StoredRow& b) { return a.key < b.key; });
    HashText(h, table);
    for (const StoredRow& r : rows) {
        HashText(h, r.key);
        // The storage class is hashed too, so a NULL and an empty text differ although both hash
        // an empty string below.
        HashText(h, std::to_string(r.type) + ":" + std::to_string(r.storage));
        if (r.storage == SQLITE_INTEGER) HashText(h, std::to_string(r.integer));
        else if (r.storage == SQLITE_FLOAT) Hash(h, &r.real, sizeof r.real);
        else HashText(h, r.text);
    }
}

// On failure rc holds the SQLite error and the result may be just the first part of the table, so
// callers must look at rc before using the rows. A complete read ends with SQLITE_DONE, which is
// turned into SQLITE_OK. The table name is pasted into the SQL, since a name cannot be bound, so
// pass fixed names.
std::vector<StoredRow> ReadRows(sqlite3* db, const char* table, int& rc) {
    const std::string sql = std::string("SELECT key, type, value FROM ") + table + " ORDER BY key";
    std::vector<StoredRow> rows;
    SqliteStatement st(db, sql.c_str(), rc);
    if (rc != SQLITE_OK) return rows;
    while ((rc = st.Step()) == SQLITE_ROW) rows.push_back(RowFrom(st));
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    return rows;
}

}  // namespace

std::vector<StoredRow> ReadStoredRows(SqliteDatabase& db, const char* table) {
    int rc = SQLITE_OK;
    std::vector<StoredRow> rows = ReadRows(db.Handle(), table, rc);
    if (rc != SQLITE_OK) db.Fail(SaveFileProblem::Damaged, rc);
    return rows;
}

void ReplaceStoredRows(SqliteDatabase& db, const char* table, const std::vector<StoredRow>& rows) {
    const std::string clear = std::string("DELETE FROM ") + table;
    const std::string insert = std::string("INSERT INTO ") + table + "(key, type, value) VALUES(?1, ?2, ?3)";
    // Prepared before the transaction opens, so a failure here leaves nothing to roll back.
    SqliteStatement st = db.Prepare(insert.c_str());
    // IMMEDIATE takes the write lock at once, so another writer is met here and not after the
    // DELETE.
    db.Exec("BEGIN IMMEDIATE");
    try {
        db.Exec(clear.c_str());
        for (const StoredRow& row : rows) {
            // A statement that has been stepped must be reset before SQLite accepts new bindings.
            st.Reset();
            BindRow(st, row);
            const int rc = st.Step();
            if (rc != SQLITE_DONE) db.Fail(SaveFileProblem::WriteFailed, rc);
        }
        // Ends the last insert, so that no statement is still in progress when COMMIT runs.
        st.Reset();
        db.Exec("COMMIT");
    } catch (...) {
        st.Reset();
        // SQLite may already have rolled back by itself, for example on a full disk, and a second
        // ROLLBACK would then be an error. The rethrow passes on the first failure.
        if (db.InTransaction()) db.TryExec("ROLLBACK");
        throw;
    }
}

std::string CheckStoredRow(const StoredRow& row, bool saveTable) {
    const std::string what = "\"" + row.key + "\"";
    switch (row.type) {
        case kInt:
            if (row.storage != SQLITE_INTEGER) return what + " is not a whole number";
            if (row.integer < std::numeric_limits<std::int32_t>::min() || row.integer > std::numeric_limits<std::int32_t>::max())
                return what + " does not fit 32 bits";
            return "";
        case kFloat:
            // SQLite keeps a NaN as NULL; the game reads it as the default.
            if (row.storage != SQLITE_FLOAT && row.storage != SQLITE_NULL) return what + " is not a number";
            return "";
        case kString: return row.storage == SQLITE_TEXT ? "" : what + " is not text";
        case kIntList:
            if (!saveTable) break;
            if (row.storage != SQLITE_TEXT || !stored_list::Decode(row.text)) return what + " is not a list of numbers";
            return "";
        default: break;
    }
    return what + " has an unknown type " + std::to_string(row.type);
}

namespace save_archive {

int CompareVersions(const std::string& a, const std::string& b) {
    auto parts = [](const std::string& v) {
        std::vector<long> out;
        std::size_t pos = 0;
        // Using <= lets an empty text or a trailing dot yield one last empty part, which counts as
        // 0. After the final part pos is size + 1 and the loop ends.
        while (pos <= v.size()) {
            const std::size_t dot = std::min(v.find('.', pos), v.size());
            const std::string part = v.substr(pos, dot - pos);
            long n = 0;
            // At most nine digits, so std::stol cannot overflow even where long has 32 bits; a
            // longer part counts as 0.
            bool digits = !part.empty() && part.size() < 10;
            for (char c : part) digits = digits && c >= '0' && c <= '9';
            if (digits) n = std::stol(part);
            out.push_back(n);
            pos = dot + 1;
        }
        return out;
    };
    std::vector<long> x = parts(a), y = parts(b);
    const std::size_t n = std::max(x.size(), y.size());
    // Padding with zeros makes "1.0" equal to "1.0.0". The vectors then compare part by part as
    // numbers, so 7 comes before 10, which a text comparison would reverse.
    x.resize(n, 0);
    y.resize(n, 0);
    return x < y ? -1 : x > y ? 1 : 0;
}

// Both Write and Read call this, so a change to the order or form of what is hashed makes exports
// already written fail their check.
std::string Checksum(const SaveContents& contents) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    HashText(h, contents.gameVersion);
    HashRows(h, "save_values", contents.save);
    HashRows(h, "pref_values", contents.prefs);
    char hex[17];
    // Zero padding keeps the length at 16 digits, and the buffer has one more place for the
    // terminator.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

void Write(const std::string& path, const SaveContents& contents) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(path, ec)) throw SaveFileError(path, SaveFileProblem::CannotCreate, "a file of that name is there already");
    const std::string temp = path + ".part";
    fs::remove(temp, ec);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(SqlitePlainPath(temp).c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](const std::string& detail) {
        // A write the disk refused (full, or failing) is told as such, not as
        // a path or permission the player should look at.
        const int code = raw ? sqlite3_errcode(raw) & 0xff : SQLITE_CANTOPEN;
        const bool diskRefused = code == SQLITE_FULL || code == SQLITE_IOERR;
        sqlite3_close_v2(raw);
        fs::remove(temp, ec);
        throw SaveFileError(path, diskRefused ? SaveFileProblem::WriteFailed : SaveFileProblem::CannotCreate, detail);
    };
    if (rc != SQLITE_OK) fail(sqlite3_errstr(rc));
    auto exec = [&](const std::string& sql) {
        if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(raw));
    };
    exec("PRAGMA journal_mode=DELETE");
    exec("PRAGMA synchronous=FULL");
    exec("BEGIN IMMEDIATE");
    exec("PRAGMA application_id=" + std::to_string(kArchiveId));
    exec("PRAGMA user_version=" + std::to_string(kArchiveFormat));
    for (const auto& [name, create] : kTables) exec(create);
    {
        auto insertAll = [&](const char* sql, const std::vector<StoredRow>& rows) {
            int prc = SQLITE_OK;
            SqliteStatement st(raw, sql, prc);
            if (prc != SQLITE_OK) fail(sqlite3_errstr(prc));
            for (const StoredRow& row : rows) {
                st.Reset();
                BindRow(st, row);
                if (st.Step() != SQLITE_DONE) fail(sqlite3_errmsg(raw));
            }
        };
        insertAll("INSERT INTO save_values(key, type, value) VALUES(?1, ?2, ?3)", contents.save);
        insertAll("INSERT INTO pref_values(key, type, value) VALUES(?1, ?2, ?3)", contents.prefs);
        int prc = SQLITE_OK;
        SqliteStatement meta(raw, "INSERT INTO archive_meta(name, value) VALUES(?1, ?2)", prc);
        if (prc != SQLITE_OK) fail(sqlite3_errstr(prc));
        const std::pair<const char*, std::string> entries[] = {{"game_version", contents.gameVersion},
                                                               {"checksum", Checksum(contents)}};
        for (const auto& [name, value] : entries) {
            meta.Reset();
            meta.BindText(1, name);
            meta.BindText(2, value);
            if (meta.Step() != SQLITE_DONE) fail(sqlite3_errmsg(raw));
        }
    }
    exec("COMMIT");
    if (sqlite3_close_v2(raw) != SQLITE_OK) fail("the file could not be closed");
    raw = nullptr;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw SaveFileError(path, SaveFileProblem::CannotCreate, ec.message());
    }
}

std::optional<SaveContents> Read(const std::string& path, const std::string& gameVersion, std::string& error) {
    auto refuse = [&](const std::string& en, const std::string& ja) {
        error = Both("\"" + path + "\" is not a save this game can take: " + en + ". Nothing was changed.",
                     "「" + path + "」は読み込めるセーブではありません: " + ja + "。何も変更していません。");
        return std::nullopt;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return refuse("there is no such file", "ファイルがありません");
    ForeignFile file(path);
    if (!file.Open()) return refuse("it cannot be opened", "開けません");
    const std::optional<std::string> verdict = file.Text("PRAGMA integrity_check");
    if (!verdict) return refuse("it is not a database, or it is cut short", "データベースではないか、途中で切れています");
    if (*verdict != "ok") return refuse("it is damaged", "ファイルが壊れています");
    if (file.Text("PRAGMA application_id") != std::to_string(kArchiveId))
        return refuse("it is not an export of this game", "このゲームのエクスポートではありません");
    const std::optional<std::string> format = file.Text("PRAGMA user_version");
    if (!format || std::stoll(*format) > kArchiveFormat)
        return refuse("it was written by a newer version of the game", "新しいバージョンのゲームで書き出されています");

    // Exactly our three tables and their columns, nothing else.
    std::set<std::string> objects;
    {
        int rc = SQLITE_OK;
        SqliteStatement st(file.Handle(), "SELECT type || ' ' || name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_autoindex%'",
                           rc);
        while (rc == SQLITE_OK && st.Step() == SQLITE_ROW) objects.insert(st.ColumnText(0));
    }
    const std::set<std::string> expected = {"table archive_meta", "table save_values", "table pref_values"};
    if (objects != expected) return refuse("its tables are not those of an export", "エクスポートの表の形ではありません");
    for (const auto& [name, create] : kTables) {
        int rc = SQLITE_OK;
        SqliteStatement st(file.Handle(), "SELECT sql FROM sqlite_schema WHERE type='table' AND name=?1", rc);
        if (rc == SQLITE_OK) st.BindText(1, name);
        if (rc != SQLITE_OK || st.Step() != SQLITE_ROW || st.ColumnText(0) != create)
            return refuse("its tables are not those of an export", "エクスポートの表の形ではありません");
    }

    SaveContents contents;
    std::string checksum;
    {
        int rc = SQLITE_OK;
        SqliteStatement st(file.Handle(), "SELECT name, value FROM archive_meta", rc);
        while (rc == SQLITE_OK && st.Step() == SQLITE_ROW) {
            const std::string name = st.ColumnText(0);
            if (name == "game_version") contents.gameVersion = st.ColumnText(1);
            else if (name == "checksum") checksum = st.ColumnText(1);
        }
    }
    if (contents.gameVersion.empty() || checksum.empty())
        return refuse("it has no version or no checksum", "バージョンかチェックサムがありません");
    if (!gameVersion.empty() && CompareVersions(contents.gameVersion, gameVersion) > 0)
        return refuse("it was written by version " + contents.gameVersion + ", newer than this game (" + gameVersion + ")",
                      "このゲーム（" + gameVersion + "）より新しいバージョン " + contents.gameVersion + " で書き出されています");
    int rc = SQLITE_OK;
    contents.save = ReadRows(file.Handle(), "save_values", rc);
    if (rc == SQLITE_OK) contents.prefs = ReadRows(file.Handle(), "pref_values", rc);
    if (rc != SQLITE_OK) return refuse("its values cannot be read", "値を読み込めません");
    if (Checksum(contents) != checksum)
        return refuse("its checksum does not match: it was damaged or edited",
                      "チェックサムが一致しません（破損または編集されています）");
    for (const StoredRow& row : contents.save) {
        const std::string why = CheckStoredRow(row, true);
        if (!why.empty()) return refuse(why, "値の形が正しくありません（" + row.key + "）");
    }
    for (const StoredRow& row : contents.prefs) {
        const std::string why = CheckStoredRow(row, false);
        if (!why.empty()) return refuse(why, "値の形が正しくありません（" + row.key + "）");
    }
    return contents;
}

std::optional<SaveContents> ReadGameFiles(const std::string& folder, std::string& error) {
    if (!save_backups::IsGood(folder)) {
        error =
            Both("\"" + folder + "\" is not a sound backup: a file is missing, damaged or not the game's. Nothing was changed.",
                 "「" + folder +
                     "」は正常なバックアップではありません（ファイルがないか、壊れているか、このゲームのものではありません）。何"
                     "も変更していません。");
        return std::nullopt;
    }
    SaveContents contents;
    const std::pair<const char*, std::vector<StoredRow>*> files[] = {{kSaveFileName, &contents.save},
                                                                     {kPrefFileName, &contents.prefs}};
    for (const auto& [name, rows] : files) {
        ForeignFile file(folder + "/" + name);
        int rc = file.Open() ? SQLITE_OK : SQLITE_CANTOPEN;
        const bool save = rows == &contents.save;
        if (rc == SQLITE_OK) *rows = ReadRows(file.Handle(), save ? "save_values" : "pref_values", rc);
        std::string why = rc == SQLITE_OK ? "" : "its values cannot be read";
        for (const StoredRow& row : *rows)
            if (why.empty()) why = CheckStoredRow(row, save);
        if (!why.empty()) {
            error = Both("\"" + folder + "/" + name + "\" cannot be restored: " + why + ". Nothing was changed.",
                         "「" + folder + "/" + name + "」は戻せません: 値の形が正しくありません。何も変更していません。");
            return std::nullopt;
        }
    }
    return contents;
}

}  // namespace save_archive

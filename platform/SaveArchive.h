// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SqliteDatabase.h"

// Every row of the game's two stores, as they are kept on disk: a key, its
// type number and its value. The same rows make an export file, a backup and
// the save itself, so carrying a save moves bytes, never reinterprets them.
struct StoredRow {
    std::string key;
    std::int64_t type = 0;
    int storage = 0;           // SQLite storage class of the value
    std::int64_t integer = 0;  // for SQLITE_INTEGER
    double real = 0;           // for SQLITE_FLOAT
    std::string text;          // for SQLITE_TEXT
    bool operator==(const StoredRow&) const = default;
};

struct SaveContents {
    std::vector<StoredRow> save;   // the save store's rows, by key
    std::vector<StoredRow> prefs;  // the preference store's rows, by key
    std::string gameVersion;       // of the game that wrote them ("" for a backup)
};

// Rows of the save table of `db` ("save_values" or "pref_values"), by key.
std::vector<StoredRow> ReadStoredRows(SqliteDatabase& db, const char* table);
// Replaces every row of `table` in `db` with `rows`, in one transaction.
// Throws SaveFileError; on failure the table is as it was.
void ReplaceStoredRows(SqliteDatabase& db, const char* table, const std::vector<StoredRow>& rows);

// Why a value cannot be a row of the table ("" when it can): a type the
// store does not know, a value of another storage class, an int32 out of
// range, a list that does not parse.
std::string CheckStoredRow(const StoredRow& row, bool saveTable);

// The export file: a SQLite file of its own (application id "PTGX"), with
// the game's version, the rows of both stores and a checksum over them.
namespace save_archive {

// Writes `contents` to `path` (which must not exist yet; written beside it
// and renamed into place). Throws SaveFileError.
void Write(const std::string& path, const SaveContents& contents);

// Reads and checks `path` completely: a SQLite file of this layout that
// passes its integrity check, a format and game version this game can read
// (not newer than `gameVersion`; "" takes any, for a file this game wrote
// itself), every row valid, and the checksum right.
// nullopt with `error` (English and Japanese) when anything is wrong.
std::optional<SaveContents> Read(const std::string& path, const std::string& gameVersion, std::string& error);

// The rows of a save folder's two files (a backup), opened read-only and
// checked like an export; nullopt with `error` when either is not sound.
std::optional<SaveContents> ReadGameFiles(const std::string& folder, std::string& error);

// Checksum of the rows (FNV-1a, 64 bits, as 16 hex digits): catches a damaged
// or edited file; it is no signature.
std::string Checksum(const SaveContents& contents);

// -1, 0 or 1 comparing dotted versions ("1.0.7" < "1.0.10"); a part that is
// not a number counts as 0.
int CompareVersions(const std::string& a, const std::string& b);

}  // namespace save_archive

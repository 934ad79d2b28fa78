// SPDX-License-Identifier: MIT
#include "platform/SqlitePrefStore.h"

#include <sqlite3.h>

#include <limits>

#include "platform/SaveWrites.h"
#include "platform/StoredType.h"

namespace {

using namespace stored_type;

const SqliteTable kPrefTable{
    "pref_values", "CREATE TABLE pref_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID"};

}  // namespace

SqlitePrefStore::SqlitePrefStore(const std::string& path) : db_(path, kPrefTable) { ReadAll(); }

void SqlitePrefStore::ReadAll() {
    SqliteStatement all = db_.Prepare("SELECT key, type, value FROM pref_values");
    int rc;
    while ((rc = all.Step()) == SQLITE_ROW) {
        const std::string key = all.ColumnText(0);
        const std::int64_t type = all.ColumnInt(1);
        const int storage = all.ColumnType(2);
        // A row whose type and value disagree is left out: it reads as the default.
        if (type == kInt && storage == SQLITE_INTEGER) {
            const std::int64_t v = all.ColumnInt(2);
            // 2147483648 would change in the cast, so such a row is left out rather than narrowed.
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
                values_[key] = static_cast<std::int32_t>(v);
        } else if (type == kFloat && storage == SQLITE_FLOAT) {
            values_[key] = static_cast<float>(all.ColumnReal(2));
        } else if (type == kString && storage == SQLITE_TEXT) {
            values_[key] = all.ColumnText(2);
        }
    }
    if (rc != SQLITE_DONE) db_.Fail(SaveFileProblem::Damaged, rc);
}

void SqlitePrefStore::Put(const std::string& key, Value value) {
    values_[key] = std::move(value);
    changed_.insert(key);
}

std::map<std::string, PrefValue> SqlitePrefStore::Unsaved() const {
    std::map<std::string, PrefValue> unsaved;
    for (const std::string& key : changed_) unsaved[key] = values_.at(key);
    return unsaved;
}

void SqlitePrefStore::SaveNow() {
    if (changed_.empty()) return;
    SqliteStatement upsert = db_.Prepare(
        "INSERT INTO pref_values(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value");
    db_.Exec("BEGIN IMMEDIATE");
    for (const std::string& key : changed_) {
        const Value& v = values_.at(key);
        upsert.Reset();
        upsert.BindText(1, key);
        if (const auto* i = std::get_if<std::int32_t>(&v)) {
            upsert.BindInt(2, kInt);
            upsert.BindInt(3, *i);
        } else if (const auto* f = std::get_if<float>(&v)) {
            upsert.BindInt(2, kFloat);
            upsert.BindReal(3, *f);
        } else {
            upsert.BindInt(2, kString);
            upsert.BindText(3, std::get<std::string>(v));
        }
        const int rc = upsert.Step();
        if (rc != SQLITE_DONE) {
            upsert.Reset();
            if (db_.InTransaction()) db_.TryExec("ROLLBACK");
            db_.Fail(SaveFileProblem::WriteFailed, rc);
        }
    }
    upsert.Reset();
    if (!db_.TryExec("COMMIT")) {
        if (db_.InTransaction()) db_.TryExec("ROLLBACK");
        throw SaveFileError(db_.Path(), SaveFileProblem::WriteFailed, "the preferences were not committed");
    }
    changed_.clear();
    ++commits_;
    TellSaveWritten(db_.Path());
}

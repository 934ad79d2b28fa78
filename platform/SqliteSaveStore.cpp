// SPDX-License-Identifier: MIT
#include "platform/SqliteSaveStore.h"

#include <sqlite3.h>

#include <exception>
#include <limits>

#include "platform/SaveWrites.h"
#include "platform/StoredList.h"
#include "platform/StoredType.h"

namespace {

using namespace stored_type;

// No declared type on `value`: SQLite then keeps exactly the storage class
// we bound, which the readers check along with the type column.
const SqliteTable kSaveTable{
    "save_values", "CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID"};

}  // namespace

SqliteSaveStore::SqliteSaveStore(const std::string& path)
    : db_(path, kSaveTable),
      select_(db_.Prepare("SELECT type, value FROM save_values WHERE key=?1")),
      exists_(db_.Prepare("SELECT 1 FROM save_values WHERE key=?1")),
      upsert_(db_.Prepare("INSERT INTO save_values(key, type, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value")),
      delete_(db_.Prepare("DELETE FROM save_values WHERE key=?1")) {}

bool SqliteSaveStore::Find(const std::string& key, int type) {
    select_.Reset();
    select_.BindText(1, key);
    const int rc = select_.Step();
    if (rc == SQLITE_ROW) return select_.ColumnInt(0) == type;
    if (rc == SQLITE_DONE) return false;
    // A read that fails mid-game means the file went bad under us; going on
    // with defaults would later overwrite good values with them.
    select_.Reset();
    db_.Fail(SaveFileProblem::Damaged, rc);
}

bool SqliteSaveStore::Has(const std::string& key) {
    exists_.Reset();
    exists_.BindText(1, key);
    const int rc = exists_.Step();
    exists_.Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) db_.Fail(SaveFileProblem::Damaged, rc);
    return rc == SQLITE_ROW;
}

std::int32_t SqliteSaveStore::GetInt(const std::string& key, std::int32_t def) {
    std::int32_t result = def;
    if (Find(key, kInt) && select_.ColumnType(1) == SQLITE_INTEGER) {
        const std::int64_t v = select_.ColumnInt(1);
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
            result = static_cast<std::int32_t>(v);
    }
    select_.Reset();
    return result;
}

float SqliteSaveStore::GetFloat(const std::string& key, float def) {
    float result = def;
    if (Find(key, kFloat) && select_.ColumnType(1) == SQLITE_FLOAT) result = static_cast<float>(select_.ColumnReal(1));
    select_.Reset();
    return result;
}

std::string SqliteSaveStore::GetString(const std::string& key, const std::string& def) {
    std::string result = def;
    if (Find(key, kString) && select_.ColumnType(1) == SQLITE_TEXT) result = select_.ColumnText(1);
    select_.Reset();
    return result;
}

std::vector<std::int32_t> SqliteSaveStore::GetIntList(const std::string& key, const std::vector<std::int32_t>& def) {
    std::optional<std::vector<std::int32_t>> list;
    if (Find(key, kIntList) && select_.ColumnType(1) == SQLITE_TEXT) list = stored_list::Decode(select_.ColumnText(1));
    select_.Reset();
    return list ? std::move(*list) : def;
}

void SqliteSaveStore::SetInt(const std::string& key, std::int32_t value) {
    upsert_.Reset();
    upsert_.BindText(1, key);
    upsert_.BindInt(2, kInt);
    upsert_.BindInt(3, value);
    Write(upsert_);
}

void SqliteSaveStore::SetFloat(const std::string& key, float value) {
    upsert_.Reset();
    upsert_.BindText(1, key);
    upsert_.BindInt(2, kFloat);
    upsert_.BindReal(3, value);  // SQLite keeps NaN as NULL, which reads back as the default
    Write(upsert_);
}

void SqliteSaveStore::SetString(const std::string& key, const std::string& value) {
    upsert_.Reset();
    upsert_.BindText(1, key);
    upsert_.BindInt(2, kString);
    upsert_.BindText(3, value);
    Write(upsert_);
}

void SqliteSaveStore::SetIntList(const std::string& key, const std::vector<std::int32_t>& value) {
    upsert_.Reset();
    upsert_.BindText(1, key);
    upsert_.BindInt(2, kIntList);
    upsert_.BindText(3, stored_list::Encode(value));
    Write(upsert_);
}

void SqliteSaveStore::Delete(const std::string& key) {
    delete_.Reset();
    delete_.BindText(1, key);
    Write(delete_);
}

void SqliteSaveStore::Write(SqliteStatement& st) {
    // Once a write of a group failed, SQLite may already have rolled the group
    // back; a later write would then commit on its own and break the group.
    if (depth_ > 0 && groupFailed_) {
        st.Reset();
        throw SaveFileError(db_.Path(), SaveFileProblem::WriteFailed, "an earlier save of this group failed");
    }
    const int rc = st.Step();
    st.Reset();
    if (rc != SQLITE_DONE) FailWrite(rc);
    if (depth_ == 0) {
        ++commits_;
        TellSaveWritten(db_.Path());
    }
}

void SqliteSaveStore::FailWrite(int rc) {
    if (depth_ > 0) groupFailed_ = true;
    db_.Fail(SaveFileProblem::WriteFailed, rc);
}

void SqliteSaveStore::BeginTransaction() {
    if (depth_++ > 0) return;
    unwindingAtBegin_ = std::uncaught_exceptions();
    groupFailed_ = false;
    try {
        db_.Exec("BEGIN IMMEDIATE");
    } catch (...) {
        depth_ = 0;
        throw;
    }
}

void SqliteSaveStore::EndTransaction() {
    if (depth_ == 0) return;
    // A group left by an exception is incomplete: none of it may land.
    if (std::uncaught_exceptions() > unwindingAtBegin_) groupFailed_ = true;
    if (--depth_ > 0) return;
    if (groupFailed_) {
        if (db_.InTransaction()) db_.TryExec("ROLLBACK");
        groupFailed_ = false;
        return;
    }
    if (!db_.TryExec("COMMIT")) {
        const std::string path = db_.Path();
        if (db_.InTransaction()) db_.TryExec("ROLLBACK");
        throw SaveFileError(path, SaveFileProblem::WriteFailed, "the group of saves was not committed");
    }
    ++commits_;
    TellSaveWritten(db_.Path());
}

void SqliteSaveStore::KeepSafe() {
    if (depth_ > 0) return;  // inside a group: its end is the point to keep
    db_.Checkpoint();
    if (keeper_) keeper_();
}

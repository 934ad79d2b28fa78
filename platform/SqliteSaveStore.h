// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>

#include "platform/SaveStore.h"
#include "platform/SqliteDatabase.h"

// The save store in one SQLite file: a table of (key, type, value).
// Every Set*/Delete outside a group is its own durable commit; a group is one
// transaction, committed by its outermost end, or rolled back as a whole when
// it ends while an exception is unwinding. A failed write throws
// SaveFileError (WriteFailed). A value of another type, or one that does not
// parse, reads as the default.
class SqliteSaveStore final : public SaveStore {
public:
    // Opens or creates the file; throws SaveFileError (see SqliteDatabase).
    explicit SqliteSaveStore(const std::string& path);

    bool Has(const std::string& key) override;
    void Delete(const std::string& key) override;

    std::int32_t GetInt(const std::string& key, std::int32_t def) override;
    float GetFloat(const std::string& key, float def) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    std::vector<std::int32_t> GetIntList(const std::string& key, const std::vector<std::int32_t>& def) override;

    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetIntList(const std::string& key, const std::vector<std::int32_t>& value) override;

    std::uint64_t CommitCount() const override { return commits_; }

    // Checkpoints the file, then runs the keeper (the backups), if any.
    void KeepSafe() override;
    void SetKeeper(std::function<void()> keeper) { keeper_ = std::move(keeper); }

    const std::string& Path() const { return db_.Path(); }
    SqliteDatabase& Database() { return db_; }

protected:
    void BeginTransaction() override;
    void EndTransaction() override;

private:
    // Runs the prepared statement `st` (already bound) as one write.
    void Write(SqliteStatement& st);
    // Steps the select for `key`; true when a row of `type` is ready in select_.
    bool Find(const std::string& key, int type);
    void FailWrite(int rc);

    SqliteDatabase db_;
    SqliteStatement select_;
    SqliteStatement exists_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    int depth_ = 0;
    int unwindingAtBegin_ = 0;
    bool groupFailed_ = false;
    std::uint64_t commits_ = 0;
    std::function<void()> keeper_;
};

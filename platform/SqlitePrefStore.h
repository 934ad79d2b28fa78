// SPDX-License-Identifier: MIT
#pragma once
#include <map>
#include <set>
#include <variant>

#include "platform/SaveStore.h"
#include "platform/SqliteDatabase.h"

// The preference store in its own SQLite file (so its explicit saves never
// share a transaction with the save store's). Everything is read into
// memory when it opens; Set* changes memory only, and Save() writes every
// changed key in one transaction. A failed Save() keeps the changes pending
// and throws SaveFileError (WriteFailed).
class SqlitePrefStore final : public PrefStore {
public:
    // Opens or creates the file; throws SaveFileError (see SqliteDatabase).
    explicit SqlitePrefStore(const std::string& path);

    bool Has(const std::string& key) override { return values_.count(key) != 0; }
    std::int32_t GetInt(const std::string& key, std::int32_t def) override { return Get(key, def); }
    float GetFloat(const std::string& key, float def) override { return Get(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override { return Get(key, def); }
    void SetInt(const std::string& key, std::int32_t value) override { Put(key, value); }
    void SetFloat(const std::string& key, float value) override { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Put(key, value); }
    std::map<std::string, PrefValue> Unsaved() const override;

    // Saves that reached the disk.
    std::uint64_t CommitCount() const { return commits_; }
    const std::string& Path() const { return db_.Path(); }
    SqliteDatabase& Database() { return db_; }

protected:
    void SaveNow() override;

private:
    using Value = PrefValue;

    template <class T>
    T Get(const std::string& key, const T& def) const {
        auto it = values_.find(key);
        if (it == values_.end()) return def;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return def;
    }
    void Put(const std::string& key, Value value);
    void ReadAll();

    SqliteDatabase db_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;
    std::uint64_t commits_ = 0;
};

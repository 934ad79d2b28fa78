// SPDX-License-Identifier: MIT
#pragma once
#include <map>
#include <variant>

#include "platform/SaveStore.h"

// In-memory stores for tests and benchmarks. Same typing rules as the real ones.
using StoredValue = std::variant<std::int32_t, float, std::string, std::vector<std::int32_t>>;

class MemorySaveStore final : public SaveStore {
public:
    bool Has(const std::string& key) override { return values_.count(key) != 0; }
    void Delete(const std::string& key) override {
        values_.erase(key);
        Commit();
    }
    std::int32_t GetInt(const std::string& key, std::int32_t def) override { return Get(key, def); }
    float GetFloat(const std::string& key, float def) override { return Get(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override { return Get(key, def); }
    std::vector<std::int32_t> GetIntList(const std::string& key, const std::vector<std::int32_t>& def) override {
        return Get(key, def);
    }
    void SetInt(const std::string& key, std::int32_t v) override {
        values_[key] = v;
        Commit();
    }
    void SetFloat(const std::string& key, float v) override {
        values_[key] = v;
        Commit();
    }
    void SetString(const std::string& key, const std::string& v) override {
        values_[key] = v;
        Commit();
    }
    void SetIntList(const std::string& key, const std::vector<std::int32_t>& v) override {
        values_[key] = v;
        Commit();
    }
    std::uint64_t CommitCount() const override { return commits_; }

    // Raw access for tests that plant damaged or wrong-typed values.
    std::map<std::string, StoredValue>& Raw() { return values_; }

protected:
    void BeginTransaction() override { ++depth_; }
    void EndTransaction() override {
        if (depth_ > 0 && --depth_ == 0) ++commits_;
    }

private:
    template <class T>
    T Get(const std::string& key, const T& def) {
        auto it = values_.find(key);
        if (it == values_.end()) return def;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return def;
    }
    void Commit() {
        if (depth_ == 0) ++commits_;
    }
    std::map<std::string, StoredValue> values_;
    int depth_ = 0;
    std::uint64_t commits_ = 0;
};

class MemoryPrefStore final : public PrefStore {
public:
    bool Has(const std::string& key) override { return values_.count(key) != 0; }
    std::int32_t GetInt(const std::string& key, std::int32_t def) override { return Get(key, def); }
    float GetFloat(const std::string& key, float def) override { return Get(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override { return Get(key, def); }
    void SetInt(const std::string& key, std::int32_t v) override { Put(key, v); }
    void SetFloat(const std::string& key, float v) override { Put(key, v); }
    void SetString(const std::string& key, const std::string& v) override { Put(key, v); }
    std::map<std::string, PrefValue> Unsaved() const override { return unsaved_; }
    // The saves that made values durable.
    int SaveCount() const { return saves_; }
    std::map<std::string, StoredValue>& Raw() { return values_; }

protected:
    void SaveNow() override {
        ++saves_;
        unsaved_.clear();
    }

private:
    void Put(const std::string& key, const PrefValue& v) {
        std::visit([&](const auto& x) { values_[key] = x; }, v);
        unsaved_[key] = v;
    }
    template <class T>
    T Get(const std::string& key, const T& def) {
        auto it = values_.find(key);
        if (it == values_.end()) return def;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return def;
    }
    std::map<std::string, StoredValue> values_;
    std::map<std::string, PrefValue> unsaved_;
    int saves_ = 0;
};

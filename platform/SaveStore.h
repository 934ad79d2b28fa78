// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

class PrefStore;

// The game's durable typed key-value store. Every Set* is durable when it
// returns (unless inside a group, which becomes durable at its end). A key
// holding another type, or a value that does not parse, reads as the default.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    virtual bool Has(const std::string& key) = 0;
    virtual void Delete(const std::string& key) = 0;

    virtual std::int32_t GetInt(const std::string& key, std::int32_t def) = 0;
    virtual float GetFloat(const std::string& key, float def) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) = 0;
    virtual std::vector<std::int32_t> GetIntList(const std::string& key, const std::vector<std::int32_t>& def) = 0;

    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetIntList(const std::string& key, const std::vector<std::int32_t>& value) = 0;

    // Groups saves into one all-or-nothing commit. Groups nest; only the
    // outermost end commits. With a preference store linked, a group spans
    // both stores: see LinkPrefs.
    void BeginGroup();
    void EndGroup();

    // Makes every group span `prefs` too. Inside a group, prefs.Save() waits
    // for the group's end; there the preference values not yet durable are
    // written into this store's commit (under kGroupPrefsKey) and then saved
    // to `prefs`. A kill between the two leaves them here, and linking the
    // two stores again at the next start applies them before anything reads
    // the preferences. So an action in one group is wholly done or wholly
    // undone in both stores. Call it once, right after opening both.
    void LinkPrefs(PrefStore& prefs);
    static constexpr const char* kGroupPrefsKey = "GroupPrefs";
    // Number of durable commits made so far (for benchmarks and tests).
    virtual std::uint64_t CommitCount() const = 0;
    // A point worth keeping (the game calls it when a day has ended): a store
    // on disk folds every commit into its main file and makes its backups.
    // Never throws; a store in memory has nothing to do.
    virtual void KeepSafe() {}

protected:
    // The store's own transaction: nests, and only the outermost end commits
    // (or rolls back when it ends while an exception unwinds).
    virtual void BeginTransaction() = 0;
    virtual void EndTransaction() = 0;

private:
    PrefStore* prefs_ = nullptr;
    int depth_ = 0;
    int unwindingAtBegin_ = 0;
    std::int64_t groupNo_ = 0;  // of the last group that carried preference values
};

// RAII group: everything saved while it lives lands together.
class SaveGroup {
public:
    explicit SaveGroup(SaveStore& store) : store_(store) { store_.BeginGroup(); }
    // May throw when the commit fails; never while another exception unwinds.
    ~SaveGroup() noexcept(false) { store_.EndGroup(); }
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;

private:
    SaveStore& store_;
};

using PrefValue = std::variant<std::int32_t, float, std::string>;

// Per-screen timers and list settings. Writes become durable only on Save().
class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual bool Has(const std::string& key) = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t def) = 0;
    virtual float GetFloat(const std::string& key, float def) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Makes every value set so far durable; inside a group of the linked save
    // store, at the group's end (SaveStore::LinkPrefs).
    void Save();
    // The values set since they were last made durable, by key.
    virtual std::map<std::string, PrefValue> Unsaved() const = 0;

    // The number of the last save group whose values reached this store.
    static constexpr const char* kGroupNoKey = "GroupPrefsNo";

protected:
    virtual void SaveNow() = 0;

private:
    friend class SaveStore;
    bool held_ = false;
};

#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
    // outermost end commits.
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;
    // Number of durable commits made so far (for benchmarks and tests).
    virtual std::uint64_t CommitCount() const = 0;
    // A point worth keeping (the game calls it when a day has ended): a store
    // on disk folds every commit into its main file and makes its backups.
    // Never throws; a store in memory has nothing to do.
    virtual void KeepSafe() {}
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
    virtual void Save() = 0;
};

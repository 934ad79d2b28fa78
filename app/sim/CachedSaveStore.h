// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/SaveStore.h"

// The sim's view of its save store: every write goes straight through to the
// real store, in the same groups, and the texts read or written are kept in
// memory so a day's many looks at the member records cost no query. The sim
// is the only writer of its folder, so what it wrote is what the file holds.
// A group that does not commit (rolled back, or its commit failed) forgets
// everything kept: the next reads go to the file again.
class CachedSaveStore final : public SaveStore {
public:
    explicit CachedSaveStore(SaveStore& real) : real_(real) {}

    bool Has(const std::string& key) override { return real_.Has(key); }
    void Delete(const std::string& key) override;

    std::int32_t GetInt(const std::string& key, std::int32_t def) override { return real_.GetInt(key, def); }
    float GetFloat(const std::string& key, float def) override { return real_.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override;
    std::vector<std::int32_t> GetIntList(const std::string& key, const std::vector<std::int32_t>& def) override {
        return real_.GetIntList(key, def);
    }

    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetIntList(const std::string& key, const std::vector<std::int32_t>& value) override;

    std::uint64_t CommitCount() const override { return real_.CommitCount(); }
    void KeepSafe() override { real_.KeepSafe(); }

    // Drops everything kept (after a day that did not land).
    void Forget() { texts_.clear(); }

protected:
    void BeginTransaction() override;
    void EndTransaction() override;

private:
    struct Text {
        bool written = false;  // true: the stored text, whatever the default asked for
        std::string def;       // a read: the default it was asked with
        std::string value;
    };
    SaveStore& real_;
    std::map<std::string, Text> texts_;
    int depth_ = 0;
    std::uint64_t commitsAtBegin_ = 0;
};

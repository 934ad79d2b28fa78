// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/SaveStore.h"

// The preference store as the sim sees it: reads go through to the real
// store, writes wait in memory. Every day's commit of the save store carries
// all the writes still waiting (as text), and they reach the real store only
// later, after a committed day: so whatever moment a kill comes, the save
// holds what the preference store lacks, and both can be brought to the same
// whole day.
class SimPrefs final : public PrefStore {
public:
    explicit SimPrefs(PrefStore& real) : real_(real) {}

    bool Has(const std::string& key) override;
    std::int32_t GetInt(const std::string& key, std::int32_t def) override;
    float GetFloat(const std::string& key, float def) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    void SetInt(const std::string& key, std::int32_t value) override { pending_[key] = value; }
    void SetFloat(const std::string& key, float value) override { pending_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { pending_[key] = value; }
    std::map<std::string, PrefValue> Unsaved() const override { return pending_; }

    // The waiting writes as JSON text, and back.
    std::string PendingText() const;
    // Writes `text` (from PendingText) into the real store and saves it; false
    // when the text is not what PendingText writes.
    bool ApplyToReal(const std::string& text);
    // Writes the waiting values into the real store (not saved yet) and forgets them.
    void FlushToReal();
    void Discard() { pending_.clear(); }

protected:
    // Durability is the day's business: nothing happens here.
    void SaveNow() override {}

private:
    using Value = PrefValue;
    template <class T>
    const T* Pending(const std::string& key) const {
        auto it = pending_.find(key);
        return it == pending_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    PrefStore& real_;
    std::map<std::string, Value> pending_;
};

// SPDX-License-Identifier: MIT
#pragma once
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/SaveStore.h"

// A preference store to think with: it reads through to `real`, keeps every
// write to itself and never saves, so a rule run on it can look ahead
// (what a screen would find if it opened now) without moving anything.
class ScratchPrefs final : public PrefStore {
public:
    explicit ScratchPrefs(PrefStore& real) : real_(real) {}

    bool Has(const std::string& key) override { return written_.count(key) != 0 || real_.Has(key); }
    std::int32_t GetInt(const std::string& key, std::int32_t def) override { return Get(key, def); }
    float GetFloat(const std::string& key, float def) override { return Get(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override { return Get(key, def); }
    void SetInt(const std::string& key, std::int32_t v) override { written_[key] = v; }
    void SetFloat(const std::string& key, float v) override { written_[key] = v; }
    void SetString(const std::string& key, const std::string& v) override { written_[key] = v; }
    std::map<std::string, PrefValue> Unsaved() const override { return {}; }

protected:
    void SaveNow() override {}

private:
    template <typename T>
    T Get(const std::string& key, const T& def) {
        auto it = written_.find(key);
        if (it == written_.end()) {
            if constexpr (std::is_same_v<T, std::int32_t>) return real_.GetInt(key, def);
            else if constexpr (std::is_same_v<T, float>) return real_.GetFloat(key, def);
            else return real_.GetString(key, def);
        }
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : def;
    }

    PrefStore& real_;
    std::map<std::string, PrefValue> written_;
};

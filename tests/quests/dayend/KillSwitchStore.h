// SPDX-License-Identifier: MIT
#pragma once
#include <signal.h>

#include "platform/SaveStore.h"

// Passes everything to a real store and kills the process, as a player's
// swipe would, just before its Nth write (0: never). Only for forked children.
class KillSwitchStore final : public SaveStore {
public:
    KillSwitchStore(SaveStore& inner, long killAt) : inner_(inner), killAt_(killAt) {}

    bool Has(const std::string& key) override { return inner_.Has(key); }
    void Delete(const std::string& key) override {
        Tick();
        inner_.Delete(key);
    }
    std::int32_t GetInt(const std::string& key, std::int32_t def) override { return inner_.GetInt(key, def); }
    float GetFloat(const std::string& key, float def) override { return inner_.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override { return inner_.GetString(key, def); }
    std::vector<std::int32_t> GetIntList(const std::string& key, const std::vector<std::int32_t>& def) override {
        return inner_.GetIntList(key, def);
    }
    void SetInt(const std::string& key, std::int32_t v) override {
        Tick();
        inner_.SetInt(key, v);
    }
    void SetFloat(const std::string& key, float v) override {
        Tick();
        inner_.SetFloat(key, v);
    }
    void SetString(const std::string& key, const std::string& v) override {
        Tick();
        inner_.SetString(key, v);
    }
    void SetIntList(const std::string& key, const std::vector<std::int32_t>& v) override {
        Tick();
        inner_.SetIntList(key, v);
    }
    std::uint64_t CommitCount() const override { return inner_.CommitCount(); }

    // Counts from here on and kills before the `killAt`th write (0: never).
    void Arm(long killAt) {
        killAt_ = killAt;
        writes_ = 0;
    }
    long Writes() const { return writes_; }

    // Counts one more write, killing the process when it is the armed one.
    void Tick() {
        if (++writes_ == killAt_) raise(SIGKILL);
    }

protected:
    void BeginTransaction() override { inner_.BeginGroup(); }
    void EndTransaction() override {
        Tick();
        inner_.EndGroup();
    }  // the commit itself can be cut too

private:
    SaveStore& inner_;
    long killAt_;
    long writes_ = 0;
};

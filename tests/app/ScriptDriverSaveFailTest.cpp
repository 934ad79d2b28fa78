// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "platform/MemoryStores.h"
#include "platform/SaveFileError.h"

namespace {

// A save store whose disk fills up once `full` is set: reads still work,
// every write fails as SQLite's does.
class FullDiskStore final : public SaveStore {
public:
    bool full = false;
    bool Has(const std::string& key) override { return inner_.Has(key); }
    void Delete(const std::string& k) override {
        Full();
        inner_.Delete(k);
    }
    std::int32_t GetInt(const std::string& key, std::int32_t def) override { return inner_.GetInt(key, def); }
    float GetFloat(const std::string& key, float def) override { return inner_.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override { return inner_.GetString(key, def); }
    std::vector<std::int32_t> GetIntList(const std::string& key, const std::vector<std::int32_t>& def) override {
        return inner_.GetIntList(key, def);
    }
    void SetInt(const std::string& k, std::int32_t v) override {
        Full();
        inner_.SetInt(k, v);
    }
    void SetFloat(const std::string& k, float v) override {
        Full();
        inner_.SetFloat(k, v);
    }
    void SetString(const std::string& k, const std::string& v) override {
        Full();
        inner_.SetString(k, v);
    }
    void SetIntList(const std::string& k, const std::vector<std::int32_t>& v) override {
        Full();
        inner_.SetIntList(k, v);
    }
    std::uint64_t CommitCount() const override { return 0; }

protected:
    void BeginTransaction() override {}
    void EndTransaction() override {}

private:
    // Called before the inner store is touched, so a refused write leaves the old value in place.
    void Full() const {
        if (full) throw SaveFileError("/data/save.sqlite3", SaveFileProblem::WriteFailed, "database or disk is full");
    }
    MemorySaveStore inner_;
};

TEST(ScriptDriverSaveFail, AFullDiskEndsTheRunWithStatusThree) {
    Game::Services services = MemoryServices();
    auto store = std::make_unique<FullDiskStore>();
    // Taken before the move below: ownership passes on to the game, but the object keeps its
    // address, so the flag can still be set later.
    FullDiskStore& disk = *store;
    services.save = std::move(store);
    Game game(std::move(services));
    game.Start();
    disk.full = true;
    std::ostringstream out, err;
    ScriptDriver driver(game, static_cast<FakeClock&>(*game.Svc().clock), out, err);
    std::istringstream script("wait 0.1\nsave money 5\nwait 0.1\n");
    EXPECT_EQ(driver.Run(script), 3);
    // With position 0, rfind can match only at the start, so this checks a prefix and leaves later
    // text open.
    EXPECT_EQ(err.str().rfind("line 2: Cannot use the game file \"/data/save.sqlite3\": the last change could not be saved "
                              "(database or disk is full).",
                              0),
              0u)
        << err.str();
}

}  // namespace

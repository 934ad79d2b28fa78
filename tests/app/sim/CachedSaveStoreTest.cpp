// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/sim/CachedSaveStore.h"
#include "platform/SqliteStores.h"

namespace {

namespace fs = std::filesystem;

struct CachedSaveStoreTest : ::testing::Test {
    std::string dir;
    SqliteStores stores;
    std::unique_ptr<CachedSaveStore> cached;

    CachedSaveStoreTest() {
        // mkdtemp replaces the X characters in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "pigtail-cachetest-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        stores = OpenSqliteStores(dir);
        cached = std::make_unique<CachedSaveStore>(*stores.save);
    }
    ~CachedSaveStoreTest() override {
        // Taken down in reverse order: the cache works on the store, and the store has its files
        // in the folder that is removed last.
        cached.reset();
        stores = SqliteStores{};
        fs::remove_all(dir);
    }
};

TEST_F(CachedSaveStoreTest, WritesReachTheFileInTheSameCommit) {
    const std::uint64_t before = stores.save->CommitCount();
    {
        // The group ends with this scope, and its two writes must cost one commit.
        SaveGroup day(*cached);
        cached->SetString("Member_Data_3", "{\"level\":12}");
        cached->SetInt("money", 500);
        EXPECT_EQ(cached->GetString("Member_Data_3", ""), "{\"level\":12}");
    }
    EXPECT_EQ(stores.save->CommitCount(), before + 1);
    EXPECT_EQ(stores.save->GetString("Member_Data_3", ""), "{\"level\":12}");
    EXPECT_EQ(stores.save->GetInt("money", 0), 500);
    EXPECT_EQ(cached->CommitCount(), before + 1);
}

TEST_F(CachedSaveStoreTest, ADefaultReadIsKeptOnlyForThatDefault) {
    EXPECT_EQ(cached->GetString("name", "none"), "none");
    // Had the cache kept "none" as the value of the key, this read would return it.
    EXPECT_EQ(cached->GetString("name", "other"), "other");
    cached->SetString("name", "Sim");
    EXPECT_EQ(cached->GetString("name", "none"), "Sim");
    cached->SetInt("name", 4);  // the text is gone: the store's typing decides
    EXPECT_EQ(cached->GetString("name", "none"), stores.save->GetString("name", "none"));
    cached->SetString("gone", "x");
    cached->Delete("gone");
    EXPECT_EQ(cached->GetString("gone", "missing"), "missing");
}

// A day that throws half-way rolls back in the file; the texts written in it
// must not be read back from memory afterwards.
TEST_F(CachedSaveStoreTest, ARolledBackDayIsForgotten) {
    cached->SetString("Member_Data_1", "{\"level\":5}");
    try {
        // During unwinding this object is destroyed before the handler is entered, so the reads
        // below see the state after the rollback.
        SaveGroup day(*cached);
        cached->SetString("Member_Data_1", "{\"level\":6}");
        cached->SetString("Member_Data_2", "{\"level\":1}");
        throw std::runtime_error("killed mid-day");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(stores.save->GetString("Member_Data_1", ""), "{\"level\":5}");
    EXPECT_EQ(cached->GetString("Member_Data_1", ""), "{\"level\":5}");
    EXPECT_EQ(cached->GetString("Member_Data_2", "none"), "none");
}

}  // namespace

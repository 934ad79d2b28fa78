// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/sim/SimGame.h"
#include "app/sim/Strategy.h"
#include "platform/SqliteStatement.h"

namespace {

namespace fs = std::filesystem;

std::int64_t SyncLevel(SimGame& game) {
    SqliteStatement st = game.Save().Database().Prepare("PRAGMA synchronous");
    EXPECT_EQ(st.Step(), SQLITE_ROW);
    return st.ColumnInt(0);
}

// A sim folder's save syncs every commit (FULL, 2) unless the sim is told to
// sync at KeepSafe only (NORMAL, 1); either way a day is one commit, and the
// days played are there when the folder is opened again.
TEST(SimSync, SyncAtKeepSafeOnlyStillCommitsEachDayOnce) {
    std::string pattern = (fs::temp_directory_path() / "pigtail-simsync-XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    auto strategy = MakeStrategy("idle");
    {
        SimGame game(dir, 5, "idle", *strategy);
        EXPECT_EQ(SyncLevel(game), 2);
        game.SyncAtKeepSafeOnly();
        EXPECT_EQ(SyncLevel(game), 1);
        const std::uint64_t before = game.Save().CommitCount();
        for (int day = 0; day < 4; ++day) game.PlayDay();
        EXPECT_EQ(game.Save().CommitCount(), before + 4);
        EXPECT_EQ(game.DaysDone(), 4);
    }
    {
        SimGame again(dir, 5, "idle", *strategy);
        EXPECT_EQ(again.DaysDone(), 4);
        EXPECT_EQ(SyncLevel(again), 2);  // a folder opened again syncs every commit
        ASSERT_TRUE(again.LastStoredRow().has_value());
        EXPECT_EQ(again.LastStoredRow()->day, 4);
    }
    fs::remove_all(dir);
}

}  // namespace

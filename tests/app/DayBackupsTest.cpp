// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>

#include "app/SaveCommands.h"
#include "platform/SaveBackups.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

std::int64_t Noon(int year, int month, int day) { return ticks::FromCivil(year, month, day, 12, 0, 0); }

TEST(DayBackups, AClockSetFarBackStillLeavesTheNewestDayInTheNewestBackup) {
    ScratchDir scratch;
    const std::string dir = scratch.File("game");
    FakeClock clock(Noon(2026, 12, 10));
    std::ostringstream err;
    SqliteStores s = OpenSqliteStores(dir);
    InstallDayBackups(*s.save, *s.prefs, dir, clock, err);
    for (int day = 10; day <= 24; ++day) {
        clock.Set(Noon(2026, 12, day));
        s.save->SetInt("Total_Day", day);
        s.save->KeepSafe();
    }
    // The player sets the clock back years and ends another day.
    clock.Set(Noon(2001, 1, 1));
    s.save->SetInt("Total_Day", 25);
    s.save->KeepSafe();
    EXPECT_EQ(err.str(), "");

    const std::optional<std::string> newest = save_backups::NewestGood(dir + "/backups");
    ASSERT_TRUE(newest);
    RawSqlite backup(*newest + "/save.sqlite3");
    EXPECT_EQ(backup.Text("SELECT value FROM save_values WHERE key='Total_Day'"), "25");
    // The thinning still keeps 7 days and the first of 4 weeks, as before.
    EXPECT_EQ(save_backups::Dates(dir + "/backups"),
              (std::vector<std::string>{"2026-12-24", "2026-12-23", "2026-12-22", "2026-12-21", "2026-12-20", "2026-12-19",
                                        "2026-12-18", "2026-12-14", "2026-12-10"}));
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/SaveBackups.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// 2026-12-24 is a Thursday; weeks run Monday to Sunday.
TEST(SaveBackups, KeepsTheLastSevenDaysAndTheFirstOfEachOfTheLastFourWeeks) {
    struct Case {
        const char* what;
        std::vector<std::string> dates;
        std::vector<std::string> kept;  // newest first
    } cases[] = {
        {"ten days in a row",
         {"2026-12-01", "2026-12-02", "2026-12-03", "2026-12-04", "2026-12-05", "2026-12-06", "2026-12-07", "2026-12-08",
          "2026-12-09", "2026-12-10"},
         {"2026-12-10", "2026-12-09", "2026-12-08", "2026-12-07", "2026-12-06", "2026-12-05", "2026-12-04", "2026-12-01"}},
        {"played now and then",
         {"2026-10-26", "2026-11-04", "2026-11-09", "2026-11-18", "2026-11-23", "2026-12-02", "2026-12-09", "2026-12-16",
          "2026-12-17", "2026-12-18", "2026-12-21", "2026-12-22", "2026-12-23", "2026-12-24"},
         {"2026-12-24", "2026-12-23", "2026-12-22", "2026-12-21", "2026-12-18", "2026-12-17", "2026-12-16", "2026-12-09",
          "2026-12-02"}},
        {"one a month",
         {"2026-08-03", "2026-09-07", "2026-10-05", "2026-11-02", "2026-12-07"},
         {"2026-12-07", "2026-11-02", "2026-10-05", "2026-09-07", "2026-08-03"}},
        {"across the new year",
         {"2026-12-28", "2026-12-29", "2026-12-30", "2026-12-31", "2027-01-01", "2027-01-02", "2027-01-03", "2027-01-04",
          "2027-01-05"},
         {"2027-01-05", "2027-01-04", "2027-01-03", "2027-01-02", "2027-01-01", "2026-12-31", "2026-12-30", "2026-12-28"}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(save_backups::Keep(c.dates), c.kept) << c.what;
}

// dir comes first, because stores opens its files there; in reverse order, the stores are then
// closed before dir goes.
struct SavedGame {
    ScratchDir dir;
    SqliteStores stores = OpenSqliteStores(dir.Path());
    std::string Backups() const { return dir.File("backups"); }
};

TEST(SaveBackups, EachDateHoldsASoundCopyOfBothStoresAndOldOnesAreThinnedOut) {
    SavedGame g;
    g.stores.prefs->SetString("BonusDate_Home", "-8584034644854775808");
    g.stores.prefs->Save();
    for (int day = 1; day <= 10; ++day) {
        g.stores.save->SetInt("Total_Day", day);
        // Ten characters and the closing null.
        char date[11];
        std::snprintf(date, sizeof date, "2026-12-%02d", day);
        save_backups::BackUp(g.stores.save->Database(), g.stores.prefs->Database(), g.Backups(), date);
    }
    // 12-04 to 12-10 are the last seven. 12-01 stays as the first of its week, while 12-02 and
    // 12-03 are gone.
    const std::vector<std::string> expected = {"2026-12-10", "2026-12-09", "2026-12-08", "2026-12-07",
                                               "2026-12-06", "2026-12-05", "2026-12-04", "2026-12-01"};
    EXPECT_EQ(save_backups::Dates(g.Backups()), expected);
    // The working folder must not remain once the backup has its final name.
    EXPECT_FALSE(fs::exists(g.Backups() + "/2026-12-10.part"));
    for (const std::string& date : expected) EXPECT_TRUE(save_backups::IsGood(g.Backups() + "/" + date)) << date;
    // The value set on the fourth day, which shows that later backups left this copy alone.
    RawSqlite fourth(g.Backups() + "/2026-12-04/save.sqlite3");
    EXPECT_EQ(fourth.Text("SELECT value FROM save_values WHERE key='Total_Day'"), "4");
    // With this journal mode the copy is complete in one file and needs no write-ahead log beside
    // it.
    EXPECT_EQ(fourth.Text("PRAGMA journal_mode"), "delete");
    RawSqlite prefs(g.Backups() + "/2026-12-01/preferences.sqlite3");
    EXPECT_EQ(prefs.Text("SELECT value FROM pref_values WHERE key='BonusDate_Home'"), "-8584034644854775808");
    // The save itself goes on untouched.
    EXPECT_EQ(g.stores.save->GetInt("Total_Day", 0), 10);
}

TEST(SaveBackups, ADamagedNewestBackupIsSkipped) {
    SavedGame g;
    for (const char* date : {"2026-12-22", "2026-12-23", "2026-12-24"})
        save_backups::BackUp(g.stores.save->Database(), g.stores.prefs->Database(), g.Backups(), date);
    EXPECT_EQ(save_backups::NewestGood(g.Backups()), g.Backups() + "/2026-12-24");
    // The newest: its save file cut in half. The one before: its preferences gone.
    const std::string newest = g.Backups() + "/2026-12-24/save.sqlite3";
    // The first half still starts with a valid SQLite header, so IsGood has to look further than
    // that.
    const std::string bytes = ReadBytes(newest);
    WriteBytes(newest, bytes.substr(0, bytes.size() / 2));
    fs::remove(g.Backups() + "/2026-12-23/preferences.sqlite3");
    EXPECT_FALSE(save_backups::IsGood(g.Backups() + "/2026-12-24"));
    EXPECT_EQ(save_backups::NewestGood(g.Backups()), g.Backups() + "/2026-12-22");
    // The last good one is spoiled too, so nothing is left to return.
    WriteBytes(g.Backups() + "/2026-12-22/save.sqlite3", "not a database at all");
    EXPECT_EQ(save_backups::NewestGood(g.Backups()), std::nullopt);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/SqlitePrefStore.h"
#include "platform/SqliteSaveStore.h"
#include "tests/platform/ScratchDir.h"

namespace {

class SqlitePrefStoreTest : public testing::Test {
protected:
    // Declared before path, whose initializer calls it; members are initialized in declaration
    // order.
    ScratchDir dir;
    std::string path = dir.File("preferences.sqlite3");
};

TEST_F(SqlitePrefStoreTest, ChangesReachTheDiskOnlyOnSave) {
    {
        SqlitePrefStore prefs(path);
        prefs.SetInt("PantryFood", 40);
        prefs.SetFloat("BarReloadTime", 1200.5f);
        prefs.SetString("FoodLeaveDate", "-8584343812854775808");
        prefs.Save();
        prefs.SetInt("PantryFood", 41);  // left unsaved when the game stops
        // The open store already answers with the unsaved 41; only the reopened one below falls
        // back to 40.
        EXPECT_EQ(prefs.GetInt("PantryFood", 0), 41);
    }
    SqlitePrefStore prefs(path);
    EXPECT_EQ(prefs.GetInt("PantryFood", 0), 40);
    EXPECT_FLOAT_EQ(prefs.GetFloat("BarReloadTime", 1800.0f), 1200.5f);
    EXPECT_EQ(prefs.GetString("FoodLeaveDate", ""), "-8584343812854775808");
}

TEST_F(SqlitePrefStoreTest, SaveIsOneCommitAndNothingToSaveIsNone) {
    SqlitePrefStore prefs(path);
    prefs.Save();
    // A Save with no pending change must not touch the commit count.
    EXPECT_EQ(prefs.CommitCount(), 0u);
    prefs.SetInt("shopSortFlg", 1);
    prefs.SetInt("shopSortNo", 2);
    prefs.SetString("pawnCheckList", "1,2");
    prefs.Save();
    EXPECT_EQ(prefs.CommitCount(), 1u);
    prefs.Save();
    EXPECT_EQ(prefs.CommitCount(), 1u);
}

TEST_F(SqlitePrefStoreTest, WrongTypedOrDamagedValueReadsAsDefault) {
    {
        SqlitePrefStore prefs(path);
        prefs.SetString("AdsMineCnt", "ten");
        prefs.Save();
        EXPECT_EQ(prefs.GetInt("AdsMineCnt", 10), 10);
    }
    {
        RawSqlite raw(path);
        raw.Exec(
            "INSERT INTO pref_values VALUES('FoodStock', 1, 'x'), ('ExFoodStock', 1, 99999999999),"
            "('AdsFoodTime', 2, NULL), ('BarTime', 3, 5)");
    }
    SqlitePrefStore prefs(path);
    EXPECT_EQ(prefs.GetInt("AdsMineCnt", 10), 10);
    EXPECT_EQ(prefs.GetInt("FoodStock", 300), 300);
    EXPECT_EQ(prefs.GetInt("ExFoodStock", 50), 50);
    EXPECT_FLOAT_EQ(prefs.GetFloat("AdsFoodTime", 90.0f), 90.0f);
    EXPECT_EQ(prefs.GetString("BarTime", ""), "");
    EXPECT_TRUE(prefs.Has("AdsMineCnt"));
    EXPECT_FALSE(prefs.Has("FoodStock"));
}

// The two stores live in separate files: unsaved preferences cannot ride
// along with (or hold back) the save store's commits.
TEST_F(SqlitePrefStoreTest, SaveStoreWritesStayDurableBesideUnsavedPreferences) {
    const std::string savePath = dir.File("save.sqlite3");
    {
        SqliteSaveStore save(savePath);
        SqlitePrefStore prefs(path);
        prefs.SetInt("PantryFood", 5);
        save.SetInt("money", 9);
    }
    SqliteSaveStore save(savePath);
    SqlitePrefStore prefs(path);
    EXPECT_EQ(save.GetInt("money", 0), 9);
    EXPECT_FALSE(prefs.Has("PantryFood"));
}

}  // namespace

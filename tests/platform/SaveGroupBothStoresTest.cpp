// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/ScratchDir.h"
#include "tests/support/KillRounds.h"
#include "tests/support/KillableStores.h"

namespace {

void Prepare(const std::string& folder) {
    PrepareSave(folder, [](SqliteStores& stores, DataStorage&) {
        stores.save->SetInt("food", 100);
        stores.prefs->SetInt("PantryFood", 50);
    });
}

// The pantry emptied into the food stock, as one group over both stores.
long EmptyPantry(const std::string& folder, long killAt) {
    KillableStores stores(folder);
    stores.Arm(killAt);
    {
        SaveGroup group(stores.save);
        stores.save.SetInt("food", 150);
        stores.prefs.SetInt("PantryFood", 0);
        stores.prefs.Save();
    }
    return stores.Writes();
}

TEST(SaveGroupBothStores, AKillAtAnyWriteOfEitherStoreLeavesTheGroupWhollyDoneOrUndone) {
    const KillRounds::Outcome outcome = KillRounds{Prepare, EmptyPantry, TakeBothStores}.Check("pantry");
    // food, the carried preferences, the commit, then the preference save:
    // a kill before the last is made good at the next start.
    EXPECT_EQ(outcome.writes, 4);
    EXPECT_EQ(outcome.keptBefore, 3);
}

TEST(SaveGroupBothStores, PreferencesSavedInsideAGroupLandOnlyWithIt) {
    ScratchDir dir;
    SqliteStores stores = OpenSqliteStores(dir.Path());
    const std::uint64_t saves = stores.prefs->CommitCount();
    {
        SaveGroup group(*stores.save);
        stores.prefs->SetInt("PantryFood", 7);
        stores.prefs->Save();
        EXPECT_EQ(stores.prefs->CommitCount(), saves);
    }
    EXPECT_EQ(stores.prefs->CommitCount(), saves + 1);
    try {
        SaveGroup group(*stores.save);
        stores.save->SetInt("food", 1);
        stores.prefs->SetInt("PantryFood", 8);
        stores.prefs->Save();
        throw std::runtime_error("cut");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(stores.prefs->CommitCount(), saves + 1);
    stores = {};
    SqliteStores again = OpenSqliteStores(dir.Path());
    EXPECT_EQ(again.save->GetInt("food", -1), -1);
    EXPECT_EQ(again.prefs->GetInt("PantryFood", -1), 7);
}

TEST(SaveGroupBothStores, ALaterSaveOfAPreferenceIsNeverUndoneByAnEarlierGroup) {
    ScratchDir dir;
    {
        SqliteStores stores = OpenSqliteStores(dir.Path());
        {
            SaveGroup group(*stores.save);
            stores.save->SetInt("food", 400);
            stores.prefs->SetInt("FoodStock", 0);
        }
        stores.prefs->SetInt("FoodStock", 300);  // restocked later, outside any group
        stores.prefs->Save();
    }
    SqliteStores again = OpenSqliteStores(dir.Path());
    EXPECT_EQ(again.prefs->GetInt("FoodStock", -1), 300);
    EXPECT_EQ(again.save->GetInt("food", -1), 400);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>

#include "app/SaveCommands.h"
#include "kit/CountSale.h"
#include "kit/StatusBar.h"
#include "platform/Random.h"
#include "platform/SqliteStores.h"
#include "quests/dayend/DayTotals.h"
#include "shell/home/TreasureBox.h"
#include "tests/platform/ScratchDir.h"

namespace {

// Money a pawn sale took past the 1,999,999,999 limit stays the guild's
// through everything that follows: rewards leave it as it is, a purchase
// takes exactly its price, and a restart, an export and an import carry it.
TEST(MoneyPastTheLimit, SurvivesADayATreasureBoxAPurchaseARestartAndACarriedSave) {
    ScratchDir scratch;
    const std::string home = scratch.File("home"), moved = scratch.File("moved"), file = scratch.File("guild.pigtail");
    constexpr std::int32_t kSold = 2'000'000'341;
    {
        SqliteStores s = OpenSqliteStores(home);
        DataStorage d(*s.save);
        d.Load("English");
        d.money = kSold;
        d.Save("money");

        DayRecord day;
        day.TotalGold = 500;
        ScriptedRandom random;
        CloseDay(d, day, random);
        EXPECT_EQ(d.money, kSold) << "a reward never lowers money";

        TreasureReward box;
        box.item = 12;
        box.count = 2;
        box.food = 40;
        box.mana = 15;
        GrantTreasureReward(d, box);
        EXPECT_EQ(d.money, kSold);

        CountSale potions;
        potions.itemNo = 2;
        potions.price = 25;
        std::int32_t stock = 0;
        ASSERT_TRUE(count_sale::Buy(d, potions, 3, stock));
        EXPECT_EQ(d.money, kSold - 75);
    }
    {
        SqliteStores s = OpenSqliteStores(home);
        DataStorage d(*s.save);
        d.Load("English");
        EXPECT_EQ(d.money, kSold - 75);
        EXPECT_EQ(GroupThousands(d.money), "2,000,000,266");
    }
    std::ostringstream out, err;
    ASSERT_EQ(RunSaveAction(SaveAction::Export, file, home, out, err), 0) << err.str();
    ASSERT_EQ(RunSaveAction(SaveAction::Import, file, moved, out, err), 0) << err.str();
    SqliteStores s = OpenSqliteStores(moved);
    EXPECT_EQ(s.save->GetInt("money", 0), kSold - 75);
}

// Below the limit a reward still stops at it.
TEST(MoneyPastTheLimit, ARewardStillStopsAtTheLimitFromBelow) {
    ScratchDir scratch;
    SqliteStores s = OpenSqliteStores(scratch.File("home"));
    DataStorage d(*s.save);
    d.Load("English");
    d.money = 1'999'999'000;
    DayRecord day;
    day.TotalGold = 1'341;
    ScriptedRandom random;
    CloseDay(d, day, random);
    EXPECT_EQ(s.save->GetInt("money", 0), 1'999'999'999);
}

}  // namespace

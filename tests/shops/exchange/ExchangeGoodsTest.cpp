// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shops/exchange/ExchangeGoods.h"
#include "tests/kit/CountDriver.h"

namespace {

using namespace exchange;

// The save is declared before the data because members are built in order and the data is
// constructed on the save.
struct Guild {
    MemorySaveStore save;
    DataStorage d{save};
    Guild() { d.Load("English"); }
};

TEST(Exchange, ManastonePrices) {
    // 9, 16 and 201 lie just outside the numbers sold here, and a price of 0 marks them as not for
    // sale.
    const int items[] = {10, 11, 12, 13, 14, 15, 200, 16, 9, 201};
    const int prices[] = {3, 2, 10, 5, 5, 50, 1, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(GetItemPrice(items[i]), prices[i]) << items[i];
}

TEST(Exchange, RowsUnlockAsTheGuildGrows) {
    // Item 14 opens when QuestListMax goes from 3 to 4, item 15 when it goes from 14 to 15. Items
    // 10 to 12 ignore it: locked at 23 without the training room, while 10 and 12 open at 1 with
    // it.
    struct Case {
        int item, questListMax, trainingRoom;
        bool locked;
    } cases[] = {
        {13, 1, 0, false}, {14, 3, 0, true},  {14, 4, 0, false}, {15, 14, 1, true}, {15, 15, 0, false},
        {10, 23, 0, true}, {11, 23, 0, true}, {12, 23, 0, true}, {10, 1, 1, false}, {12, 1, 1, false},
    };
    for (const Case& c : cases) {
        Guild g;
        g.d.QuestListMax = c.questListMax;
        g.d.TrainingRoom = c.trainingRoom;
        EXPECT_EQ(RowLocked(g.d, c.item, 50), c.locked) << c.item << " at " << c.questListMax;
        EXPECT_EQ(CanOpen(g.d, c.item, 50), !c.locked) << c.item << " at " << c.questListMax;
    }
}

TEST(Exchange, FoodPacksNearTheFoodLimit) {
    Guild g;
    g.d.mana = 9'999;
    // One pack adds 10: 9,999,990 would become 10,000,000, past the limit of 9,999,999, while
    // 9,999,989 lands exactly on it.
    g.d.food = 9'999'990;
    EXPECT_FALSE(CanOpen(g.d, 200, 50));
    g.d.food = 9'999'989;
    ASSERT_TRUE(CanOpen(g.d, 200, 50));
    EXPECT_EQ(Limits(g.d, 200, 50).Max(), 1);
    // One pack already chosen: a second would carry the food past its limit.
    g.d.food = 9'999'980;
    EXPECT_EQ(CountDriver(Limits(g.d, 200, 50)).Plus(1), 1);
    EXPECT_EQ(CountDriver(Limits(g.d, 200, 50)).Typed("5"), 1);
    EXPECT_TRUE(RowLocked(g.d, 200, 0)) << "sold out";
}

TEST(Exchange, ThreePacksGiveThirtyFoodForThreeManastones) {
    Guild g;
    g.d.mana = 100;
    g.d.food = 300;
    std::int32_t stock = 50;
    // Counted after loading, so the difference below belongs to Buy alone.
    const std::uint64_t commits = g.save.CommitCount();
    auto p = Buy(g.d, 200, 3, stock);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->paid, 3);
    EXPECT_EQ(p->food, 30);
    EXPECT_EQ(stock, 47);
    EXPECT_EQ(g.save.GetInt("food", 0), 330);
    EXPECT_EQ(g.save.GetInt("mana", 0), 97);
    EXPECT_EQ(g.save.CommitCount(), commits + 1) << "manastones and food land together";
}

TEST(Exchange, ReincarnationStoneAtItsManastoneEdge) {
    Guild g;
    g.d.QuestListMax = 15;
    g.d.mana = 49;
    std::int32_t stock = 50;
    EXPECT_EQ(Limits(g.d, 15, stock).Max(), 0);
    EXPECT_FALSE(Buy(g.d, 15, 1, stock));
    EXPECT_EQ(g.d.mana, 49);
    EXPECT_EQ(g.d.ItemList[15], 0);
    g.d.mana = 50;
    EXPECT_EQ(Limits(g.d, 15, stock).Max(), 1);
    ASSERT_TRUE(Buy(g.d, 15, 1, stock));
    // The fallback of -1 tells a stored 0 from a value that was not stored.
    EXPECT_EQ(g.save.GetInt("mana", -1), 0);
    EXPECT_EQ(g.save.GetIntList("ItemList", {})[15], 1);
}

TEST(Exchange, AllManastonesIntoSkillPotions) {
    Guild g;
    g.d.TrainingRoom = 1;
    g.d.mana = 9'999;
    g.d.ItemList[11] = 99'000;
    // An empty pack stock does not hold back goods; only manastones and holding room count here.
    std::int32_t stock = 0;
    // 9,999 / 2 = 4,999 affordable, room for 999.
    EXPECT_EQ(Limits(g.d, 11, stock).Max(), 999);
    ASSERT_TRUE(Buy(g.d, 11, 999, stock));
    EXPECT_EQ(g.d.ItemList[11], 99'999);
    // 999 × 2 = 1,998, and 9,999 − 1,998 = 8,001. The row then closes because the holding is full,
    // not for want of manastones.
    EXPECT_EQ(g.d.mana, 8'001);
    EXPECT_FALSE(CanOpen(g.d, 11, stock));
}

}  // namespace

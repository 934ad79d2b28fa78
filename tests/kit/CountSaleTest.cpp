// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/CountSale.h"
#include "platform/MemoryStores.h"

namespace {

struct Guild {
    MemorySaveStore save;
    DataStorage d{save};
    Guild() { d.Load("English"); }
};

TEST(CountSale, FoodPacksForManastonesUpToTheFoodLimit) {
    Guild g;
    g.d.food = 9'999'980;  // room for one pack of 10, not two
    g.d.mana = 100;
    const CountSale packs{.food = true, .foodPerUnit = 10, .price = 1, .currency = CountSale::Currency::Mana};
    std::int32_t stock = 5;
    EXPECT_EQ(count_sale::Limits(g.d, packs, stock).fit, 1);
    // Two packs are refused outright, not cut down to the one that fits, so the next purchase
    // still finds the full stock and mana.
    EXPECT_FALSE(count_sale::Buy(g.d, packs, 2, stock));
    const auto p = count_sale::Buy(g.d, packs, 1, stock);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->paid, 1);
    EXPECT_EQ(p->food, 10);
    EXPECT_EQ(g.d.food, 9'999'990);
    EXPECT_EQ(stock, 4);
    EXPECT_EQ(g.d.mana, 99);
    EXPECT_EQ(g.save.GetInt("mana", -1), 99);
}

TEST(CountSale, GoodsForMoneyUpToTheHoldingLimit) {
    Guild g;
    g.d.ItemList[3] = 99'998;
    g.d.money = 5'000;
    const CountSale potion{.itemNo = 3, .price = 800};
    std::int32_t stock = 0;
    // Room is 99,999 - 99,998 = 1, while 5,000 / 800 pays for 6. A stock of 0 does not hold back
    // this sale.
    const CountLimits l = count_sale::Limits(g.d, potion, stock);
    EXPECT_EQ(l.fit, 1);
    EXPECT_EQ(l.Affordable(), 6);
    ASSERT_TRUE(count_sale::Buy(g.d, potion, 1, stock));
    EXPECT_EQ(g.d.ItemList[3], 99'999);
    EXPECT_EQ(g.d.money, 4'200);
    EXPECT_EQ(g.save.GetInt("money", -1), 4'200);
}

TEST(CountSale, NothingChangesWhenTheBudgetFallsShort) {
    Guild g;
    g.d.money = 500;
    const CountSale potion{.itemNo = 3, .price = 800};
    std::int32_t stock = 0;
    const std::int32_t held = g.d.ItemList[3];
    EXPECT_FALSE(count_sale::Buy(g.d, potion, 1, stock));
    EXPECT_FALSE(count_sale::Buy(g.d, potion, -1, stock));
    EXPECT_EQ(g.d.money, 500);
    EXPECT_EQ(g.d.ItemList[3], held);
    // Item numbers outside the list count as none held.
    EXPECT_EQ(count_sale::Held(g.d, -1), 0);
    EXPECT_EQ(count_sale::Held(g.d, 100'000), 0);
}

}  // namespace

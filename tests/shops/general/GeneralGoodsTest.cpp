// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shops/general/GeneralGoods.h"
#include "tests/kit/CountDriver.h"

namespace {

using namespace general_store;

// The data is constructed on the save, so the save has to be declared first.
struct Guild {
    MemorySaveStore save;
    DataStorage d{save};
    Guild() { d.Load("English"); }
};

TEST(GeneralStore, Prices) {
    struct Case {
        int item, price;
    } cases[] = {{200, 10},   {1, 60},     {2, 250}, {3, 800}, {4, 2'500}, {5, 7'777}, {22, 500},
                 {24, 3'800}, {26, 9'999}, {23, 0},  {25, 0},  {30, 0},    {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetItemPrice(c.item), c.price) << c.item;
}

TEST(GeneralStore, WhichRowsOpen) {
    // Seeds need QuestListMax 4 and QuestBossMax 3 together: 3 with 3 and 4 with 2 each miss one,
    // 4 with 3 opens. The herb cases use a stock of 0 to show that only food depends on it.
    struct Case {
        const char* what;
        int item;
        std::int32_t stock, food, held, questListMax, questBossMax;
        bool opens;
    } cases[] = {
        {"food in stock", 200, 1, 300, 0, 1, 0, true},
        {"food sold out", 200, 0, 300, 0, 1, 0, false},
        {"food full", 200, 300, 9'999'999, 0, 1, 0, false},
        {"food one short of full", 200, 300, 9'999'998, 0, 1, 0, true},
        {"herb", 1, 0, 300, 0, 1, 0, true},
        {"herb at the holding limit", 1, 0, 300, 99'999, 1, 0, false},
        {"herb one below it", 1, 0, 300, 99'998, 1, 0, true},
        {"seed before the quests open", 22, 0, 300, 0, 3, 3, false},
        {"seed under its cover", 24, 0, 300, 0, 4, 2, false},
        {"seed", 26, 0, 300, 0, 4, 3, true},
        {"not sold here", 23, 0, 300, 0, 23, 23, false},
    };
    for (const Case& c : cases) {
        Guild g;
        g.d.food = c.food;
        g.d.QuestListMax = c.questListMax;
        g.d.QuestBossMax = c.questBossMax;
        // Food has number 200, which is no index into the list of goods; its amount is set through
        // `food` instead.
        if (c.item < 116) g.d.ItemList[c.item] = c.held;
        EXPECT_EQ(CanOpen(g.d, c.item, c.stock), c.opens) << c.what;
    }
}

TEST(GeneralStore, CountLimitsOfFoodAndGoods) {
    Guild g;
    g.d.money = 5'000;
    // Food: 500 affordable, the stock of 300 decides.
    EXPECT_EQ(Limits(g.d, 200, 300).Max(), 300);
    // Close to the food limit: 9,999,999 − 9,999,900 = 99.
    g.d.food = 9'999'900;
    EXPECT_EQ(Limits(g.d, 200, 300).Max(), 99);
    EXPECT_EQ(CountDriver(Limits(g.d, 200, 300)).Plus(99), 99);
    // Goods: 5,000 buys 20 healing potions, room for 9 more.
    g.d.ItemList[2] = 99'990;
    // Room decides: 99,999 − 99,990 = 9, fewer than the 5,000 / 250 = 20 that the money buys. A
    // typed 50 is cut to the same 9.
    EXPECT_EQ(Limits(g.d, 2, 0).Max(), 9);
    EXPECT_EQ(CountDriver(Limits(g.d, 2, 0)).Typed("50"), 9);
    // With nothing held the room no longer matters, and the 20 affordable pieces become the limit.
    g.d.ItemList[2] = 0;
    EXPECT_EQ(Limits(g.d, 2, 0).Max(), 20);
    EXPECT_EQ(CountDriver(Limits(g.d, 2, 0)).Plus(20), 20);
}

TEST(GeneralStore, BuyingFoodTakesItFromTheStock) {
    Guild g;
    g.d.money = 100;
    std::int32_t stock = 300;
    const std::uint64_t commits = g.save.CommitCount();
    auto p = Buy(g.d, 200, 5, stock);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->paid, 50);
    EXPECT_EQ(stock, 295);
    // The guild starts with 300 food, and for the shop's own stock one unit sold is one unit of
    // food.
    EXPECT_EQ(g.save.GetInt("food", 0), 305);
    EXPECT_EQ(g.save.GetInt("money", 0), 50);
    EXPECT_EQ(g.save.CommitCount(), commits + 1) << "money and food land together";
}

TEST(GeneralStore, BuyingTheWholeStockSellsOut) {
    Guild g;
    g.d.money = 3'000;
    std::int32_t stock = 300;
    ASSERT_TRUE(Buy(g.d, 200, 300, stock));
    EXPECT_EQ(stock, 0);
    EXPECT_EQ(g.d.money, 0);
    // Buy has already written 0 into `stock`, so asking again with the same variable gives the
    // sold-out state at once.
    EXPECT_TRUE(RowCovered(g.d, 200, stock));
    EXPECT_FALSE(CanOpen(g.d, 200, stock));
}

TEST(GeneralStore, BuyingGoods) {
    Guild g;
    g.d.money = 20'000;
    g.d.ItemList[26] = 4;
    std::int32_t stock = 300;
    auto p = Buy(g.d, 26, 2, stock);
    ASSERT_TRUE(p);
    // 2 × 9,999 = 19,998, leaving 2 gold. The food stock of 300 is passed as well, but goods do
    // not draw on it.
    EXPECT_EQ(p->paid, 19'998);
    EXPECT_EQ(g.save.GetIntList("ItemList", {})[26], 6);
    EXPECT_EQ(g.save.GetInt("money", 0), 2);
    EXPECT_EQ(stock, 300);
}

// Each case breaks one rule while the others would allow it. 99,998 + 2 passes the holding limit
// although 120 gold is at hand, and item 23 costs 0, so its price alone would not stop it. A
// negative count must be refused, or it would take goods away and pay gold back.
TEST(GeneralStore, RefusedPurchasesChangeNothing) {
    struct Case {
        const char* what;
        int item, count;
        std::int32_t money, held;
    } cases[] = {
        {"one short of the price", 5, 1, 7'776, 0},
        {"more than the holding limit allows", 1, 2, 1'000, 99'998},
        {"not sold here", 23, 1, 1'000, 0},
        {"negative count", 1, -1, 1'000, 0},
    };
    for (const Case& c : cases) {
        Guild g;
        g.d.money = c.money;
        g.d.ItemList[c.item] = c.held;
        std::int32_t stock = 300;
        EXPECT_FALSE(Buy(g.d, c.item, c.count, stock)) << c.what;
        EXPECT_EQ(g.d.money, c.money) << c.what;
        EXPECT_EQ(g.d.ItemList[c.item], c.held) << c.what;
        // No money was saved beforehand, so the key's absence shows that the refused purchase
        // wrote none.
        EXPECT_FALSE(g.save.Has("money")) << c.what;
    }
}

// Zero is a purchase that succeeds with nothing paid, not a refusal. The dialog relies on this:
// its maximum is 0 when one piece is too dear, as with 59 gold for a herb at 60.
TEST(GeneralStore, ACountOfZeroBuysNothingForNothing) {
    Guild g;
    g.d.money = 59;
    std::int32_t stock = 300;
    const int count = Limits(g.d, 1, stock).Max();
    EXPECT_EQ(count, 0);
    auto p = Buy(g.d, 1, count, stock);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->paid, 0);
    EXPECT_EQ(g.d.money, 59);
    EXPECT_EQ(g.d.ItemList[1], 0);
}

TEST(GeneralStore, DialogTextsHaveNoRowBreaks) {
    Guild g;
    // In English the break between the sentences becomes a space, in Japanese it disappears
    // without one.
    EXPECT_EQ(DialogInfo(g.d, 3), "HP will recover 600 when HP becomes less than 30%. You can use up to 3 in quest.");
    EXPECT_EQ(RowInfo(g.d, 3), "HP will recover 600 when HP becomes less than 30%.\nYou can use up to 3 in quest.");
    // The texts follow the language at the time of the call, so changing the field is enough.
    g.d.language = "Japanese";
    EXPECT_EQ(DialogInfo(g.d, 4), "HPが30%未満になるとHPが1200回復します。回復薬はクエスト中３つまで使用できます。");
}

}  // namespace

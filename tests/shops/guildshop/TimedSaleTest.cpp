// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/StoredTimestamp.h"
#include "shops/guildshop/TimedSale.h"
#include "tests/shops/guildshop/GuildShopRulesFixture.h"

namespace {

using GuildShop::RunTimedSale;
using List = std::vector<std::int32_t>;

TEST(GuildShopSale, BatchSizeKeepsTheDrawsAtTwoHundred) {
    // The batch is the smallest whose whole draws number at most 200. 401 in pairs gives 200
    // draws, so 2 is enough; 402 in pairs would give 201, so it takes 3.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{1, 1}, {200, 1}, {201, 2}, {401, 2}, {402, 3}, {7200, 36}};
    for (auto [capacity, batch] : cases) EXPECT_EQ(GuildShop::BatchSize(capacity), batch) << capacity;
}

struct AwayCase {
    int minutes;
    int picks;  // of the stocked shelf
    int sold;   // healing herbs, 10 apiece
};

TEST(GuildShopSale, MinutesAwaySellUpToOneDay) {
    // Level 1, 2,000 herbs: 1 minute is one draw of one; a day is 180 draws of 8.
    const AwayCase cases[] = {{0, 0, 0}, {1, 1, 1}, {1440, 180, 1440}, {5000, 180, 1440}};
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.minutes);
        ShopGuild g;
        ShopShelves s = g.Shelves({1, 0}, {2000, 0});
        g.LastVisitMinutesAgo(c.minutes);
        if (c.picks > 0) g.random.Ints({1});  // the empty shelf is drawn again, not counted
        g.Picks(0, c.picks);
        const GuildShop::SaleReport r = RunTimedSale(g.data, s, g.time, g.random);
        EXPECT_TRUE(g.random.Empty());
        EXPECT_EQ(r.total, 10 * c.sold);
        // With nothing sold, money is not written at all and the default of -1 comes back. The
        // visit time checked below is stored even then.
        EXPECT_EQ(g.store.GetInt("money", -1), c.sold > 0 ? 10 * c.sold : -1);
        EXPECT_EQ(g.data.money, 10 * c.sold);
        if (c.sold > 0) {
            EXPECT_EQ(g.SavedCounts(), (List{2000 - c.sold, 0}));
        }
        EXPECT_EQ(g.prefs.GetString("GuildShopDate", ""), stored_timestamp::Encode(g.clock.NowTicks()));
    }
}

TEST(GuildShopSale, FirstVisitEverSellsNothing) {
    // With no earlier visit there is no span to sell for, but the time is stored so that the next
    // visit has a start.
    ShopGuild g;
    ShopShelves s = g.Shelves({1, 2}, {5, 5});
    EXPECT_TRUE(RunTimedSale(g.data, s, g.time, g.random).Empty());
    EXPECT_EQ(s.ShopItemCnt, (List{5, 5}));
    EXPECT_NE(g.prefs.GetString("GuildShopDate", ""), "");
}

TEST(GuildShopSale, NoMoreOnTheShelvesThanTheCapacitySellsEverything) {
    // Level 2, 60 minutes: capacity 120 = the pieces; no draws at all.
    ShopGuild g(2);
    ShopShelves s = g.Shelves({1, 2, 0, 3}, {30, 50, 0, 40});
    g.LastVisitMinutesAgo(60);
    const GuildShop::SaleReport r = RunTimedSale(g.data, s, g.time, g.random);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0].itemNo, 1);
    EXPECT_EQ(r.lines[0].pieces, 30);
    EXPECT_EQ(r.lines[1].itemNo, 2);
    EXPECT_EQ(r.lines[1].pieces, 50);
    EXPECT_EQ(r.lines[2].itemNo, 3);
    EXPECT_EQ(r.lines[2].pieces, 40);
    EXPECT_EQ(r.total, 30 * 10 + 50 * 50 + 40 * 160);
    EXPECT_EQ(g.data.money, 9200);
    EXPECT_EQ(g.SavedItems(), (List{1, 2, 0, 3}));  // sold-out shelves keep their item
    EXPECT_EQ(g.SavedCounts(), (List{0, 0, 0, 0}));
}

TEST(GuildShopSale, CapacityJustAboveTwoHundredSellsInPairs) {
    ShopGuild g;
    ShopShelves s = g.Shelves({1, 2}, {1000, 0});
    // Capacity 201 means batches of 2, and 201 / 2 gives 100 whole draws. They sell 200 pieces;
    // the odd one is dropped.
    g.LastVisitMinutesAgo(201);
    g.Picks(0, 100);
    const GuildShop::SaleReport r = RunTimedSale(g.data, s, g.time, g.random);
    EXPECT_TRUE(g.random.Empty());
    EXPECT_EQ(r.lines[0].pieces, 200);
    EXPECT_EQ(g.SavedCounts(), (List{800, 0}));
    EXPECT_EQ(g.data.money, 2000);
}

TEST(GuildShopSale, TwoShelvesOneItemDrawsOnlyTheStockedOne) {
    ShopGuild g;
    ShopShelves s = g.Shelves({0, 2}, {0, 10});
    g.LastVisitMinutesAgo(5);
    // The four zeros hit the empty shelf 0 and are drawn again without using up capacity; the five
    // ones sell 5 × 50 = 250.
    g.random.Ints({0, 1, 0, 0, 1, 1, 1, 0, 1});  // five counted picks of shelf 1
    const GuildShop::SaleReport r = RunTimedSale(g.data, s, g.time, g.random);
    EXPECT_TRUE(g.random.Empty());
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].pieces, 5);
    EXPECT_EQ(r.total, 250);
    EXPECT_EQ(g.SavedCounts(), (List{0, 5}));
}

TEST(GuildShopSale, ASoldOutShelfIsDrawnAgainAndTheReportKeepsTheFirstSaleOrder) {
    ShopGuild g;
    ShopShelves s = g.Shelves({1, 2}, {1, 10});
    g.LastVisitMinutesAgo(3);
    // The first 0 sells the last herb, the second 0 finds that shelf sold out and is drawn again,
    // and the two ones complete the capacity of 3. The total is 10 + 2 × 50 = 110.
    g.random.Ints({0, 0, 1, 1});
    const GuildShop::SaleReport r = RunTimedSale(g.data, s, g.time, g.random);
    EXPECT_TRUE(g.random.Empty());
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].itemNo, 1);
    EXPECT_EQ(r.lines[0].pieces, 1);
    EXPECT_EQ(r.lines[1].itemNo, 2);
    EXPECT_EQ(r.lines[1].pieces, 2);
    EXPECT_EQ(r.total, 110);
}

TEST(GuildShopSale, AddsItsWholeTotalPastTheMoneyLimitInOneCommit) {
    ShopGuild g(2);
    g.data.money = 1'999'999'000;
    ShopShelves s = g.Shelves({1, 2, 0, 3}, {30, 50, 0, 40});
    g.LastVisitMinutesAgo(60);
    const auto commits = g.store.CommitCount();
    const GuildShop::SaleReport r = RunTimedSale(g.data, s, g.time, g.random);
    EXPECT_EQ(g.store.CommitCount(), commits + 1);
    // 30 x 10 + 50 x 50 + 40 x 160
    EXPECT_EQ(r.total, 9200);
    EXPECT_EQ(g.store.GetInt("money", -1), 2'000'008'200);
    EXPECT_EQ(g.SavedCounts(), (List{0, 0, 0, 0}));
}

struct PurseEdgeCase {
    const char* what;
    std::int32_t room;  // below 2,147,483,647
    List items, counts;
    int minutes;
    int picks;  // scripted draws of shelf 0
    List left;
    std::int64_t total;
};

// The sale stops at the first piece the purse cannot hold; that piece and
// everything after it stay on the shelves.
TEST(GuildShopSale, StopsAtThePieceThatWouldPassThePurse) {
    const PurseEdgeCase cases[] = {
        {"everything fits", 300, {1, 0}, {30, 0}, 60, 0, {0, 0}, 300},
        {"one herb short", 299, {1, 0}, {30, 0}, 60, 0, {1, 0}, 290},
        {"a dear piece ends it, cheaper ones stay", 200, {3, 1}, {2, 5}, 60, 0, {1, 5}, 160},
        {"drawn batches stop too", 25, {1, 0}, {2000, 0}, 3, 3, {1998, 0}, 20},
        {"a full purse sells nothing", 0, {1, 0}, {30, 0}, 60, 0, {30, 0}, 0},
    };
    for (const PurseEdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShopGuild g;
        const std::int32_t money = 2'147'483'647 - c.room;
        g.data.money = money;
        ShopShelves s = g.Shelves(c.items, c.counts);
        g.LastVisitMinutesAgo(c.minutes);
        g.Picks(0, c.picks);
        const GuildShop::SaleReport r = RunTimedSale(g.data, s, g.time, g.random);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(s.ShopItemCnt, c.left);
        EXPECT_EQ(g.data.money, money + c.total);
        if (c.total > 0) {
            EXPECT_EQ(g.SavedCounts(), c.left);
            EXPECT_EQ(g.store.GetInt("money", -1), money + c.total);
        }
    }
}

TEST(GuildShopSale, AClockSetBackSellsNothingAndTheTimeAfterCountsOnce) {
    ShopGuild g;
    ShopShelves s = g.Shelves({1, 0}, {100, 0});
    g.time.Mark("GuildShopDate");
    // The run at the earlier time must not move the stored visit back. Otherwise the later visit
    // would count 210 minutes and sell all 100 pieces instead of 30.
    g.clock.AdvanceSeconds(-3 * 3600.0);
    EXPECT_TRUE(RunTimedSale(g.data, s, g.time, g.random).Empty());
    EXPECT_EQ(s.ShopItemCnt[0], 100);
    // Back to the true time and 30 minutes on: only those 30 minutes sell.
    g.clock.AdvanceSeconds(3 * 3600.0 + 30 * 60.0);
    g.random.Ints({0});
    g.Picks(0, 29);
    EXPECT_EQ(RunTimedSale(g.data, s, g.time, g.random).lines[0].pieces, 30);
    EXPECT_TRUE(RunTimedSale(g.data, s, g.time, g.random).Empty());  // reopened at once
}

}  // namespace

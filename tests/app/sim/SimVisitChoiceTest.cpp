// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/sim/Strategy.h"
#include "platform/MemoryStores.h"
#include "shops/guildshop/ShopShelves.h"

namespace {

struct Guild {
    MemorySaveStore store;
    DataStorage d{store};
    Guild() {
        d.Load("English");
        d.ItemList.assign(116, 0);
    }
};

}  // namespace

TEST(SimMineChoice, PlantsTheRichestSeedRipeByTheNextVisitAndHarvests) {
    Guild g;
    auto steady = MakeStrategy("steady");
    auto greedy = MakeStrategy("greedy");
    auto idle = MakeStrategy("idle");
    const std::int64_t halfHour = 1'800;
    EXPECT_EQ(steady->PickSeed(g.d, 1, halfHour), 0);  // no seed held
    g.d.ItemList[30] = 9;                              // an apple is no seed
    EXPECT_EQ(steady->PickSeed(g.d, 1, halfHour), 0);
    g.d.ItemList[26] = 1;                               // 3 hours
    g.d.ItemList[28] = 1;                               // 8 hours
    EXPECT_EQ(steady->PickSeed(g.d, 1, halfHour), 26);  // none ripe in time: the quickest
    g.d.ItemList[22] = 5;                               // 10 minutes
    g.d.ItemList[23] = 2;                               // 20 minutes
    EXPECT_EQ(steady->PickSeed(g.d, 1, halfHour), 23);
    EXPECT_EQ(greedy->PickSeed(g.d, 1, halfHour), 23);
    EXPECT_EQ(idle->PickSeed(g.d, 1, halfHour), 0);
    EXPECT_EQ(steady->PickSeed(g.d, 1, 600), 22);
    // Growth level 10: seed 24 needs 21 minutes 40 s (1,392 s cut to 1,300), seed 25 45 minutes.
    g.d.ItemList[24] = 1;
    g.d.ItemList[25] = 1;
    EXPECT_EQ(steady->PickSeed(g.d, 10, halfHour), 24);
    EXPECT_EQ(steady->PickSeed(g.d, 1, halfHour), 23);
    EXPECT_TRUE(steady->HarvestRipe(g.d));
    EXPECT_TRUE(greedy->HarvestRipe(g.d));
    EXPECT_FALSE(idle->HarvestRipe(g.d));
}

TEST(SimGuildShopChoice, ShelvesTheMostHeldCollectibleNotShelvedYet) {
    Guild g;
    ShopShelves shelves{{31, 0}, {4, 0}};
    auto steady = MakeStrategy("steady");
    EXPECT_EQ(steady->PickShelfItem(g.d, shelves), 0);  // nothing to shelve
    g.d.ItemList[22] = 50;                              // a seed is no collectible
    EXPECT_EQ(steady->PickShelfItem(g.d, shelves), 0);
    g.d.ItemList[30] = 5;
    g.d.ItemList[31] = 20;  // on a shelf already
    g.d.ItemList[40] = 9;
    EXPECT_EQ(steady->PickShelfItem(g.d, shelves), 40);
    g.d.ItemList[33] = 9;  // as many as 40: the lower number
    EXPECT_EQ(MakeStrategy("greedy")->PickShelfItem(g.d, shelves), 33);
    EXPECT_EQ(MakeStrategy("idle")->PickShelfItem(g.d, shelves), 0);
}

TEST(SimStatueChoice, GreedyWishesWhileManaLastsSteadyNever) {
    Guild g;
    g.d.LuckyFlg = 5;
    g.d.mana = 1;
    EXPECT_EQ(MakeStrategy("greedy")->PickWishes(g.d), 15);
    EXPECT_EQ(MakeStrategy("steady")->PickWishes(g.d), 0);
    EXPECT_EQ(MakeStrategy("idle")->PickWishes(g.d), 5);  // left as it is
    g.d.mana = 0;
    EXPECT_EQ(MakeStrategy("greedy")->PickWishes(g.d), 0);
}

TEST(SimPawnChoice, SteadySellsCollectiblesUntilMoneyKeptBack) {
    Guild g;
    g.d.ItemList[25] = 7;  // a seed: not the pawn shop's
    g.d.ItemList[30] = 3;  // apples, 2 gold each
    g.d.ItemList[32] = 1;  // numbness grass, 5
    g.d.ItemList[33] = 4;  // fur, 8
    auto steady = MakeStrategy("steady");
    g.d.money = 10'000;
    EXPECT_EQ(steady->PickPawnSale(g.d), "");
    g.d.money = 9'990;  // 6 from the apples leave it at 9,996; the grass makes 10,001
    EXPECT_EQ(steady->PickPawnSale(g.d), "I030I032");
    g.d.money = 0;  // never enough: everything goes
    EXPECT_EQ(steady->PickPawnSale(g.d), "I030I032I033");
    EXPECT_EQ(MakeStrategy("greedy")->PickPawnSale(g.d), "");
    EXPECT_EQ(MakeStrategy("idle")->PickPawnSale(g.d), "");
}

TEST(SimExchangeChoice, FoodPacksForTheShortfall) {
    struct Case {
        std::int32_t food, mana;
        std::int64_t need;
        std::int32_t packs;
        int steady, greedy;
    };
    // A pack is 10 food for 1 manastone; greedy wants three days (3 x need).
    const Case cases[] = {
        {100, 500, 250, 500, 15, 65},  // 150 missing; greedy 650
        {100, 500, 251, 500, 16, 66},  // 151 missing: a started pack counts
        {100, 500, 250, 12, 12, 12},   // the packs on sale run out
        {100, 7, 250, 500, 7, 7},      // manastones for 7 packs
        {250, 500, 250, 500, 0, 50},   // steady has enough
        {900, 500, 250, 500, 0, 0},
    };
    for (const Case& c : cases) {
        Guild g;
        g.d.food = c.food;
        g.d.mana = c.mana;
        EXPECT_EQ(MakeStrategy("steady")->FoodPacksToTrade(g.d, c.need, c.packs), c.steady) << c.food << " " << c.need;
        EXPECT_EQ(MakeStrategy("greedy")->FoodPacksToTrade(g.d, c.need, c.packs), c.greedy) << c.food << " " << c.need;
        EXPECT_EQ(MakeStrategy("idle")->FoodPacksToTrade(g.d, c.need, c.packs), 0);
    }
}

TEST(SimBuildChoice, GuildShopAndStatueOnceTheQuestsOpenThem) {
    Guild g;
    g.d.DormitoryLevel = 10;  // nothing left to build but the one-time buildings
    g.d.BlacksmithLevel = 10;
    g.d.TrainingRoom = 1;
    g.d.QuestListMax = 11;  // the guild shop opens after quest 10
    auto steady = MakeStrategy("steady");
    auto greedy = MakeStrategy("greedy");
    g.d.money = 999'999;
    EXPECT_EQ(steady->PickBuild(g.d), 0);  // steady keeps twice the 500,000 in hand
    EXPECT_EQ(greedy->PickBuild(g.d), 4);
    g.d.money = 1'000'000;
    EXPECT_EQ(steady->PickBuild(g.d), 4);
    g.d.GuildShopLevel = 1;
    EXPECT_EQ(greedy->PickBuild(g.d), 0);  // the statue waits for quest 19
    g.d.QuestListMax = 19;
    EXPECT_EQ(greedy->PickBuild(g.d), 5);
    EXPECT_EQ(steady->PickBuild(g.d), 0);  // steady makes no wishes
}

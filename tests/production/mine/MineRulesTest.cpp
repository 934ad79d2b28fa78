// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "production/mine/MineRules.h"

namespace {

using namespace mine;

TEST(MineGrowthTime, BySeedAndGrowthLevel) {
    const int level1[] = {600, 1'200, 3'600, 7'200, 10'800, 21'600, 28'800};
    // Level 2 is nine tenths of level 1, cut down to whole hundreds from the third seed on: 3,600
    // gives 3,240 and so 3,200.
    const int level2[] = {540, 1'080, 3'200, 6'400, 9'700, 19'400};
    const int level10[] = {230, 460, 1'300, 2'700, 4'100, 8'300, 11'100};
    for (int s = 22; s <= 28; ++s) {
        EXPECT_EQ(GetMineTime(s, 1), level1[s - 22]) << s;
        EXPECT_EQ(GetMineTime(s, 10), level10[s - 22]) << s;
        // The level 2 table has six entries, so seed 28 would read past its end.
        if (s <= 27) {
            EXPECT_EQ(GetMineTime(s, 2), level2[s - 22]) << s;
        }
    }
    EXPECT_EQ(GetMineTime(29, 1), 0);
    EXPECT_EQ(GetMineTime(21, 5), 0);
    // A damaged level never makes growth instant nor slower than level 1.
    EXPECT_EQ(GetMineTime(22, 0), 600);
    EXPECT_EQ(GetMineTime(22, 500), 230);
}

TEST(MineGrowthTime, TimeText) {
    struct T {
        int seconds;
        const char* en;
        const char* ja;
    };
    const T table[] = {
        {0, "0 s", "0秒"},
        {59, "59 s", "59秒"},
        {60, "1 m", "1分"},
        {61, "1 m1 s", "1分1秒"},
        {3'600, "1 h", "1時間"},
        {3'601, "1 h", "1時間"},
        {3'660, "1 h1 m", "1時間1分"},
        {28'800, "8 h", "8時間"},
        {19'400, "5 h23 m", "5時間23分"},
        {3'599, "59 m59 s", "59分59秒"},
        {7'199, "1 h59 m", "1時間59分"},
        {120, "2 m", "2分"},
    };
    for (const T& t : table) {
        EXPECT_EQ(MineTimeText(t.seconds, false), t.en) << t.seconds;
        EXPECT_EQ(MineTimeText(t.seconds, true), t.ja) << t.seconds;
    }
}

TEST(MineShortening, OneManastonePerStartedFiveMinutes) {
    // 4,000 / 300 is 13.3, and the started part counts in full.
    EXPECT_EQ(ShortenCost(4'000), 14);
    EXPECT_EQ(ShortenCost(3'600), 12);
    EXPECT_EQ(ShortenCost(301), 2);
    EXPECT_EQ(ShortenCost(300), 1);
    EXPECT_EQ(ShortenCost(1), 1);
    EXPECT_EQ(ShortenCost(0), 0);
}

TEST(MineHarvest, DropsBySeed) {
    struct D {
        int seed, b, item;
    };
    const D table[] = {
        {22, 0, 14},   {22, 99, 18},  {22, 100, 17}, {22, 399, 17}, {23, 400, 16}, {24, 49, 20}, {24, 50, 19}, {25, 149, 19},
        {24, 150, 18}, {24, 349, 18}, {24, 350, 17}, {24, 749, 17}, {24, 750, 16}, {26, 49, 21}, {26, 50, 20}, {26, 150, 19},
        {27, 299, 19}, {26, 300, 18}, {26, 599, 18}, {26, 600, 17}, {26, 999, 17}, {28, 0, 14},  {28, 1, 201}, {28, 999, 201},
    };
    for (const D& d : table) {
        ScriptedRandom r;
        r.Ints({1, d.b});                    // growth level 1, base count 1
        if (d.seed % 2) r.Ints({d.b, d.b});  // large seeds: three drops
        const std::vector<int> drops = DrawHarvest(r, d.seed, 1, false);
        ASSERT_EQ(drops.size(), d.seed % 2 ? 3u : 1u) << d.seed;
        EXPECT_EQ(drops[0], d.item) << d.seed << " b " << d.b;
    }
}

TEST(MineHarvest, CountByLevelSeedSizeAndBonus) {
    struct C {
        int level, base, seed;
        bool bonus;
        std::size_t drops;
    };
    const C table[] = {
        {1, 1, 27, true, 6},   {1, 2, 27, true, 12},   {1, 2, 22, false, 2}, {1, 2, 22, true, 4},
        {10, 5, 24, false, 5}, {10, 9, 25, false, 27}, {4, 2, 28, true, 4},
    };
    for (const C& c : table) {
        ScriptedRandom r;
        r.Ints({c.base});  // outside the level's range the scripted source throws
        for (std::size_t i = 0; i < c.drops; ++i) r.Ints({500});
        EXPECT_EQ(DrawHarvest(r, c.seed, c.level, c.bonus).size(), c.drops) << c.level << "/" << c.seed;
        EXPECT_TRUE(r.Empty());
    }
    // Any other level: one base drop, no count drawn.
    ScriptedRandom r;
    r.Ints({500});
    EXPECT_EQ(DrawHarvest(r, 22, 11, false), std::vector<int>{16});
}

TEST(MineHarvest, PictureAndScale) {
    EXPECT_EQ(HarvestSprite(22), "Icon/mine1");
    EXPECT_EQ(HarvestSprite(25), "Icon/mine2");
    EXPECT_EQ(HarvestSprite(26), "Icon/mine3");
    EXPECT_EQ(HarvestSprite(28), "Icon/mine4");
    EXPECT_FLOAT_EQ(HarvestScale(24), 0.7f);
    EXPECT_FLOAT_EQ(HarvestScale(27), 1.0f);
}

TEST(MineLevels, PricesByKindAndLevel) {
    EXPECT_EQ(GetLevelPrice(kGrowth, 1), 300);
    EXPECT_EQ(GetLevelSoul(kGrowth, 9), 500);
    EXPECT_EQ(GetLevelPrice(kField, 4), 20'000);
    EXPECT_EQ(GetLevelSoul(kField, 9), 1'500);
    // Levels with nothing to buy from, 10 and 0 here, cost 0, so a caller must not take 0 for a
    // price.
    EXPECT_EQ(GetLevelPrice(kField, 10), 0);
    EXPECT_EQ(GetLevelSoul(kGrowth, 0), 0);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "production/mine/MineRules.h"
#include "production/mine/MineSlots.h"

namespace {

using List = std::vector<std::int32_t>;

struct Mine {
    MemorySaveStore save;
    MemoryPrefStore prefs;
    DataStorage data{save};
    ScriptedRandom random;
    FakeClock clock{ticks::FromCivil(2026, 1, 1, 9, 0, 0)};
    RealTime time{prefs, clock};
    MineSlots slots{data, save, prefs, time};
    Mine() { data.Load("English"); }
    void Reload() { slots.Load(); }
};

const List kZeros(10, 0);

TEST(MineSlotsLoad, FreshSaveHasTenEmptySlotsOneUsable) {
    Mine m;
    m.Reload();
    EXPECT_EQ(m.slots.seed, kZeros);
    EXPECT_EQ(m.slots.time, kZeros);
    EXPECT_EQ(m.slots.field, 1);
    EXPECT_TRUE(m.slots.Usable(0));
    EXPECT_FALSE(m.slots.Usable(1));
}

TEST(MineSlotsLoad, WrongLengthsKeepTheReadableSeeds) {
    Mine m;
    m.save.SetInt("Mine_Level2", 10);
    m.save.SetIntList("arMineSeedNo", {24, 0, 99, 0, 0, 0, 0, 0, 0, 22, 23, 23});  // 12 entries
    m.save.SetIntList("arMineBonus", {1, 0, 1});                                   // 3
    m.save.SetIntList("arMineTime", {1'500, 0, 0, 0, 0, 0, 0, 0});                 // 8
    m.save.SetIntList("arMineMaxTime", {3'600, 0, 0, 0, 0, 0, 0, 0, 0, 600});
    m.Reload();
    EXPECT_EQ(m.slots.seed, (List{24, 0, 0, 0, 0, 0, 0, 0, 0, 22}));  // 99 is no seed
    EXPECT_EQ(m.slots.bonus, (List{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Slot 0 keeps its growth; slot 9 lost its time left and grows again
    // from its full time rather than being ready for free.
    EXPECT_EQ(m.slots.time[0], 1'500);
    EXPECT_EQ(m.slots.maxTime[0], 3'600);
    EXPECT_EQ(m.slots.time[9], 600);
    EXPECT_EQ(m.slots.maxTime[9], 600);
    EXPECT_TRUE(m.slots.Growing(9));
}

TEST(MineSlotsLoad, UnreadableListsFallBackToZeros) {
    Mine m;
    m.save.Raw()["arMineSeedNo"] = std::string("garbage");
    m.save.SetIntList("arMineTime", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    m.Reload();
    EXPECT_EQ(m.slots.seed, kZeros);
    EXPECT_FALSE(m.slots.Ready(0));
}

TEST(MineSlotsGrowth, AcrossAPauseAndARestartThenShortened) {
    Mine m;
    m.data.ItemList[25] = 1;
    m.Reload();
    ASSERT_TRUE(m.slots.Plant(0, 25));
    EXPECT_EQ(m.data.ItemList[25], 0);
    EXPECT_EQ(m.save.GetIntList("arMineTime", {}), (List{7'200, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.save.GetIntList("arMineMaxTime", {})[0], 7'200);
    EXPECT_EQ(m.save.GetIntList("arMineSeedNo", {})[0], 25);
    EXPECT_EQ(m.save.GetIntList("ItemList", {})[25], 0);
    m.slots.Grow(1'200);                             // a pause
    for (int i = 0; i < 2'000; ++i) m.slots.Tick();  // open, one tick a second
    m.slots.SaveLists();

    Mine restarted;  // the same save, a new run
    restarted.save.Raw() = m.save.Raw();
    restarted.data.Load("English");
    restarted.Reload();
    EXPECT_EQ(restarted.slots.time[0], 4'000);
    EXPECT_EQ(restarted.slots.ShortenCost(0), 14);
    restarted.data.mana = 13;
    EXPECT_FALSE(restarted.slots.Shorten(0, 14));
    EXPECT_TRUE(restarted.slots.Growing(0));
    restarted.data.mana = 20;
    const std::uint64_t commits = restarted.save.CommitCount();
    ASSERT_TRUE(restarted.slots.Shorten(0, 14));
    EXPECT_EQ(restarted.save.CommitCount(), commits + 1);
    EXPECT_TRUE(restarted.slots.Ready(0));
    EXPECT_EQ(restarted.save.GetInt("mana", 0), 6);
    EXPECT_EQ(restarted.save.GetIntList("arMineTime", {})[0], 0);
    EXPECT_EQ(restarted.save.GetIntList("arMineMaxTime", {})[0], 0);
}

TEST(MineSlotsGrowth, OnlyUsableSlotsGrowAndYearsNeverWrap) {
    Mine m;
    m.save.SetInt("Mine_Level2", 2);
    m.save.SetIntList("arMineSeedNo", {22, 23, 24, 0, 0, 0, 0, 0, 0, 0});
    m.save.SetIntList("arMineTime", {600, 1'200, 3'600, 0, 0, 0, 0, 0, 0, 0});
    m.save.SetIntList("arMineMaxTime", {600, 1'200, 3'600, 0, 0, 0, 0, 0, 0, 0});
    m.Reload();
    m.slots.Grow(0);
    m.slots.Grow(-500);
    EXPECT_EQ(m.slots.time[0], 600);
    // Five billion does not fit in 32 bits, so the step has to stay 64 bits wide until the time
    // left is cut to 0; a wrapped value could leave the slot growing.
    m.slots.Grow(5'000'000'000LL);  // a clock moved centuries ahead
    EXPECT_EQ(m.slots.time[0], 0);
    EXPECT_EQ(m.slots.time[1], 0);
    EXPECT_EQ(m.slots.time[2], 3'600);  // slot 2 is past the field
    EXPECT_TRUE(m.slots.Ripen(0));
    EXPECT_FALSE(m.slots.Ripen(0));  // ripens once: one ready sound
    EXPECT_EQ(m.slots.maxTime[0], 0);
    EXPECT_TRUE(m.slots.Ready(0));
}

TEST(MineSlotsPlant, RefusedOutsideTheFieldOnAPlantedSlotOrWithoutStock) {
    Mine m;
    m.save.SetInt("Mine_Level2", 3);
    m.Reload();
    m.data.ItemList[22] = 1;
    EXPECT_FALSE(m.slots.Plant(3, 22));  // slot 3 needs field level 4
    EXPECT_FALSE(m.slots.Plant(0, 21));  // not a seed
    EXPECT_FALSE(m.slots.Plant(0, 23));  // none in stock
    ASSERT_TRUE(m.slots.Plant(2, 22));
    // Restocking leaves the planted slot as the only reason for the refusal, and the seed must not
    // be taken.
    m.data.ItemList[22] = 1;
    EXPECT_FALSE(m.slots.Plant(2, 22));
    EXPECT_EQ(m.data.ItemList[22], 1);
    m.data.ItemList[22] = 0;
    EXPECT_FALSE(m.slots.Plant(1, 22));
}

TEST(MineSlotsHarvest, ItemsManaAndTheResetInOneCommit) {
    Mine m;
    m.save.SetIntList("arMineSeedNo", {27, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m.save.SetIntList("arMineBonus", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m.save.SetIntList("arMineTime", {-40, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m.save.SetIntList("arMineMaxTime", {21'600, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m.Reload();
    // Already at the cap: the harvest still reports item 21 as a drop, but the stock must not pass
    // 99,999.
    m.data.ItemList[21] = 99'999;
    ASSERT_TRUE(m.slots.Ready(0));
    // Base 1, large seed x3, bonus x2: six drops.
    m.random.Ints({1, 0, 49, 50, 150, 300, 999});
    const std::uint64_t commits = m.save.CommitCount();
    EXPECT_EQ(m.slots.Harvest(0, m.random), (std::vector<int>{14, 21, 20, 19, 18, 17}));
    EXPECT_TRUE(m.random.Empty());
    EXPECT_EQ(m.save.CommitCount(), commits + 1);
    const List items = m.save.GetIntList("ItemList", {});
    EXPECT_EQ(items[14], 1);
    EXPECT_EQ(items[21], 99'999);  // capped
    EXPECT_EQ(items[20], 1);
    EXPECT_EQ(items[17], 1);
    for (const char* key : {"arMineSeedNo", "arMineBonus", "arMineTime", "arMineMaxTime"})
        EXPECT_EQ(m.save.GetIntList(key, {}), kZeros) << key;
    // The empty slot cannot be harvested again.
    EXPECT_TRUE(m.slots.Harvest(0, m.random).empty());
}

TEST(MineSlotsHarvest, ManastonesCappedAtTheLimit) {
    Mine m;
    m.save.SetIntList("arMineSeedNo", {28, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m.Reload();  // no times stored: it grows again from 28,800 s
    EXPECT_TRUE(m.slots.Growing(0));
    m.slots.Grow(28'800);
    // Two stones on top of 9,998 would make 10,000, so the limit of 9,999 cuts the gain to 1.
    m.data.mana = 9'998;
    m.random.Ints({2, 7, 7});
    EXPECT_EQ(m.slots.Harvest(0, m.random).size(), 2u);
    EXPECT_EQ(m.data.mana, 9'999);
    EXPECT_EQ(m.save.GetInt("mana", 0), 9'999);
}

TEST(MineSlotsBonus, OnlyUsableSlotsAndKeptUntilHarvested) {
    Mine m;
    m.save.SetInt("Mine_Level2", 3);
    m.Reload();
    m.random.Ints({9});
    m.slots.GrantBonus(m.random);
    EXPECT_EQ(m.save.GetIntList("arMineBonus", {}), (List{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.prefs.GetInt("AdsMineCnt", 0), 9);
    m.data.ItemList[22] = 1;
    ASSERT_TRUE(m.slots.Plant(1, 22));
    EXPECT_EQ(m.slots.bonus[1], 1);  // planting keeps it
}

TEST(MineSlotsLevels, FieldAddsAnEmptySlotGrowthShortensLaterSeeds) {
    Mine m;
    m.Reload();
    m.data.money = 499;
    m.data.ItemList[14] = 30;
    EXPECT_EQ(m.slots.CheckLevelUp(mine::kField), MineSlots::Refusal::Money);
    m.data.money = 800;
    m.data.ItemList[14] = 29;
    EXPECT_EQ(m.slots.CheckLevelUp(mine::kField), MineSlots::Refusal::Soul);
    EXPECT_FALSE(m.slots.BuyLevel(mine::kField));
    m.data.ItemList[14] = 40;
    // The level costs 500 and 30 souls (item 14), so 800 and 40 leave 300 and 10, exactly the
    // price of the growth level below.
    const std::uint64_t commits = m.save.CommitCount();
    ASSERT_TRUE(m.slots.BuyLevel(mine::kField));
    EXPECT_EQ(m.save.CommitCount(), commits + 1);
    EXPECT_EQ(m.slots.field, 2);
    EXPECT_TRUE(m.slots.Usable(1));
    EXPECT_TRUE(m.slots.Empty(1));
    EXPECT_EQ(m.save.GetInt("Mine_Level2", 0), 2);
    EXPECT_EQ(m.save.GetInt("money", 0), 300);
    EXPECT_EQ(m.save.GetIntList("ItemList", {})[14], 10);

    m.data.ItemList[22] = 2;
    ASSERT_TRUE(m.slots.Plant(0, 22));
    ASSERT_TRUE(m.slots.BuyLevel(mine::kGrowth));  // 300 and 10 souls
    // Growth level 2 takes a tenth off the 600 s, giving 540, but only for seeds planted after the
    // purchase.
    ASSERT_TRUE(m.slots.Plant(1, 22));
    EXPECT_EQ(m.slots.time[0], 600);  // already growing: unchanged
    EXPECT_EQ(m.slots.time[1], 540);
    EXPECT_EQ(m.save.GetInt("Mine_Level1", 0), 2);

    // Money and souls are used up by now, so MaxLevel also shows that the top level is checked
    // before the price.
    m.slots.growth = 10;
    EXPECT_EQ(m.slots.CheckLevelUp(mine::kGrowth), MineSlots::Refusal::MaxLevel);
}

}  // namespace

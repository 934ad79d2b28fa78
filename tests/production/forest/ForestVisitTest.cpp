// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "platform/StoredTimestamp.h"
#include "production/forest/ForestField.h"
#include "production/forest/ForestKeep.h"

namespace {

using namespace forest;

constexpr std::int64_t kMinute = 60 * ticks::kPerSecond;

struct Visit {
    MemorySaveStore save;
    MemoryPrefStore prefs;
    FakeClock clock{ticks::FromCivil(2026, 3, 1, 12, 0, 0)};
    RealTime time{prefs, clock};
    ScriptedRandom random;
    DataStorage data{save};
    Visit() { data.Load("English"); }
};

void Queue(ScriptedRandom& r, int n, int value) {
    for (int i = 0; i < n; ++i) r.Ints({value});
}

TEST(ForestPantryVisit, FillsForTheMinutesAwayOnce) {
    Visit v;
    const Levels levels{1, 10};
    v.prefs.SetInt(kPantryFoodKey, 7);
    v.time.Mark(kLeaveDateKey);
    // 0 s away: nothing.
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, levels, Food_Case(1), v.random), 7);
    // A few minutes (and some seconds) away: three draws of case 2.
    v.clock.Set(v.clock.NowTicks() + 3 * kMinute + 40 * ticks::kPerSecond);
    Queue(v.random, 3, 50);
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, levels, Food_Case(1), v.random), 7 + 3 * 4 * 2);
    EXPECT_EQ(v.prefs.GetInt(kPantryFoodKey, 0), 31);
    // Killed on the forest and opened again: the same minutes give nothing,
    // and the 40 s left over join the next minute.
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, levels, Food_Case(1), v.random), 31);
    v.clock.Set(v.clock.NowTicks() + 20 * ticks::kPerSecond);
    Queue(v.random, 1, 500);
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, levels, Food_Case(1), v.random), 35);
    EXPECT_TRUE(v.random.Empty());
}

TEST(ForestPantryVisit, AWeekAwayStopsAtTheCapacity) {
    Visit v;
    v.time.Mark(kLeaveDateKey);
    v.clock.Set(v.clock.NowTicks() + 7 * 24 * 60 * kMinute);
    Queue(v.random, 100, 999);  // case 1 at level 1, each step worth 4 x 100
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, {1, 3}, Food_Case(1), v.random), 1'000);
    EXPECT_EQ(v.random.Left(), 97u);  // 400, 800, then past 1000
}

TEST(ForestPantryVisit, ClockSetBackOrNoMomentGivesNothing) {
    Visit v;
    v.prefs.SetInt(kPantryFoodKey, 12);
    // No stored moment: no time away; the moment is stored now.
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, {1, 5}, Food_Case(1), v.random), 12);
    EXPECT_EQ(v.time.Read(kLeaveDateKey), v.clock.NowTicks());
    // Left, then the clock goes back two hours and forward again to the
    // moment of leaving: still nothing.
    v.clock.Set(v.clock.NowTicks() - 120 * kMinute);
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, {1, 5}, Food_Case(1), v.random), 12);
    v.clock.Set(v.clock.NowTicks() + 120 * kMinute);
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, {1, 5}, Food_Case(1), v.random), 12);
}

TEST(ForestPantryVisit, UntappedPopUpsGoToThePantryBeyondItsCapacity) {
    Visit v;
    ForestField field(v.random, Food_Case(10));
    field.Open(90);
    v.random.Ints({999}).Reals({0, 0});  // case 7: 50
    EXPECT_TRUE(field.Update(1.5f, 0).popUp);
    v.random.Ints({120}).Reals({0, 0});  // case 3: 3
    EXPECT_TRUE(field.Update(3.0f, 1).popUp);
    field.Tapped(3);
    int pantry = 90;  // level 1 holds 100
    Leave(v.prefs, v.time, field, pantry);
    EXPECT_EQ(pantry, 140);
    EXPECT_EQ(v.prefs.GetInt(kPantryFoodKey, 0), 140);
    EXPECT_EQ(v.time.Read(kLeaveDateKey), v.clock.NowTicks());
    EXPECT_GE(v.prefs.SaveCount(), 1);
    // The next opening cuts it back without a draw.
    EXPECT_EQ(OpenPantry(v.save, v.prefs, v.time, {1, 1}, Food_Case(1), v.random), 100);
}

TEST(ForestField, PopUpsEveryThreeSecondsUpToFifty) {
    ScriptedRandom r;
    ForestField field(r, Food_Case(1));
    field.Open(90);
    EXPECT_FALSE(field.Update(1.0f, 0).popUp);
    r.Ints({1}).Reals({-200, 150});
    ForestField::Step s = field.Update(0.5f, 0);  // 1.5 s after opening
    ASSERT_TRUE(s.popUp);
    EXPECT_EQ(s.item.foodCase, 2);
    EXPECT_FLOAT_EQ(s.item.x, -200);
    EXPECT_FLOAT_EQ(s.item.y, 150);
    EXPECT_EQ(field.PopFoodCnt1, 2);
    EXPECT_FALSE(field.Update(2.9f, 1).popUp);
    r.Ints({0}).Reals({0, 0});
    s = field.Update(0.1f, 1);
    EXPECT_EQ(s.item.foodCase, 13);
    EXPECT_EQ(field.PopFoodCnt1, 102);  // a Breath of life counts 100
    // A full field neither pops nor counts down.
    EXPECT_FALSE(field.Update(10.0f, 50).popUp);
    r.Ints({500}).Reals({0, 0});
    EXPECT_TRUE(field.Update(3.0f, 49).popUp);
    EXPECT_TRUE(r.Empty());
}

TEST(ForestField, HarvestRunsThirtySecondsAndRearmsTheButton) {
    ScriptedRandom r;
    ForestField field(r, Food_Case(1));
    field.Open(-5);         // a stored countdown below 0 counts as 1 s
    field.FoodTime = 1000;  // no pop-ups in this test
    EXPECT_FALSE(field.Update(0.5f, 0).harvestButtonShows);
    EXPECT_TRUE(field.Update(0.5f, 0).harvestButtonShows);
    EXPECT_FALSE(field.CountdownRunning());
    EXPECT_FALSE(field.Update(100.0f, 0).harvestButtonShows);  // shown once, stays
    r.Reals({75});
    field.StartHarvest();
    EXPECT_EQ(field.PopFoodMax, 100);
    EXPECT_FLOAT_EQ(field.FoodMaxTime, 0.5f);
    EXPECT_TRUE(field.CountdownRunning());
    EXPECT_FLOAT_EQ(field.HarvestCountdown(), 75);
    EXPECT_FALSE(field.Update(29.9f, 0).harvestEnded);
    EXPECT_TRUE(field.Harvesting());
    EXPECT_TRUE(field.Update(0.2f, 0).harvestEnded);
    EXPECT_EQ(field.PopFoodMax, 50);
    EXPECT_FLOAT_EQ(field.FoodMaxTime, 3);
    EXPECT_NEAR(field.HarvestCountdown(), 44.9f, 1e-4);
}

TEST(ForestField, HarvestCountdownSurvivesAVisit) {
    Visit v;
    ForestField first(v.random, Food_Case(1));
    first.Open(90);
    first.FoodTime = 1000;
    first.Update(30, 0);
    int pantry = 0;
    Leave(v.prefs, v.time, first, pantry);
    EXPECT_FLOAT_EQ(v.prefs.GetFloat(kHarvestTimeKey, 0), 60);

    ForestField second(v.random, Food_Case(1));
    second.Open(v.prefs.GetFloat(kHarvestTimeKey, 90));
    second.FoodTime = 1000;
    EXPECT_FALSE(second.Update(59.5f, 0).harvestButtonShows);
    EXPECT_TRUE(second.Update(0.5f, 0).harvestButtonShows);
}

TEST(ForestLevelUp, RefusalsAndPurchase) {
    Visit v;
    Levels levels;
    v.data.money = 299;
    v.data.ItemList[13] = 10;
    EXPECT_EQ(CheckLevelUp(kQuality, 1, v.data), Refusal::Money);
    v.data.money = 300;
    v.data.ItemList[13] = 9;
    EXPECT_EQ(CheckLevelUp(kQuality, 1, v.data), Refusal::Breath);
    EXPECT_FALSE(BuyLevel(kQuality, levels, v.data, v.save));
    EXPECT_EQ(levels.quality, 1);
    EXPECT_EQ(v.data.money, 300);
    EXPECT_EQ(CheckLevelUp(kPantry, 10, v.data), Refusal::MaxLevel);
    EXPECT_EQ(CheckLevelUp(kPantry, 0, v.data), Refusal::MaxLevel);  // a damaged level is never free

    v.data.money = 2'600;
    v.data.ItemList[13] = 95;
    levels = {3, 2};
    const std::uint64_t commits = v.save.CommitCount();
    ASSERT_TRUE(BuyLevel(kPantry, levels, v.data, v.save));
    EXPECT_EQ(levels.pantry, 3);
    EXPECT_EQ(levels.quality, 3);
    EXPECT_EQ(v.save.CommitCount(), commits + 1);  // money, items and level together
    EXPECT_EQ(v.save.GetInt("money", 0), 600);
    EXPECT_EQ(v.save.GetIntList("ItemList", {})[13], 5);
    EXPECT_EQ(v.save.GetInt(kPantryKey, 0), 3);
    EXPECT_EQ(ReadLevels(v.save).pantry, 3);
}

}  // namespace

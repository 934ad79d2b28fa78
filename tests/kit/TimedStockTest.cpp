// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/TimedStock.h"
#include "platform/MemoryStores.h"

namespace {

constexpr std::int64_t kMinute = 60 * ticks::kPerSecond;
// 300 is the stock before anything is stored, 10 the gain per minute and 10,000 the cap.
constexpr TimedStock kFood{"GeneralFoodDate", "FoodStock", 300, 10, 10'000};

struct Shop {
    MemoryPrefStore prefs;
    FakeClock clock{ticks::FromCivil(2026, 4, 1, 9, 0, 0)};
    RealTime time{prefs, clock};
};

TEST(TimedStock, FirstVisitHasTheInitialStockAndTimeInsideAddsNothing) {
    Shop s;
    EXPECT_EQ(kFood.Refill(s.time, s.prefs), 300);
    s.clock.Set(s.clock.NowTicks() + 30 * kMinute);
    // Still open: nothing was stored, so the same 300 goes out on leaving.
    kFood.Store(s.time, s.prefs, 300);
    EXPECT_EQ(s.prefs.GetInt("FoodStock", 0), 300);
    EXPECT_EQ(kFood.Refill(s.time, s.prefs), 300);
    EXPECT_GE(s.prefs.SaveCount(), 1);
}

TEST(TimedStock, RefillsByWholeMinutesUpToTheCap) {
    struct Case {
        std::int32_t stock;
        std::int64_t away;  // seconds
        std::int32_t expected;
    } cases[] = {
        {0, 17 * 60, 170},
        {0, 17 * 60 + 59, 170},
        {0, 59, 0},
        {9'995, 60, 10'000},
        {0, 17 * 3600, 10'000},
        {120, 0, 120},
        {0, 5LL * 365 * 24 * 3600, 10'000},
    };
    for (const Case& c : cases) {
        Shop s;
        kFood.Store(s.time, s.prefs, c.stock);
        s.clock.Set(s.clock.NowTicks() + c.away * ticks::kPerSecond);
        EXPECT_EQ(kFood.Refill(s.time, s.prefs), c.expected) << c.stock << " after " << c.away << " s";
    }
}

TEST(TimedStock, AClockSetBackGivesNothing) {
    Shop s;
    kFood.Store(s.time, s.prefs, 40);
    s.clock.Set(s.clock.NowTicks() - 90 * kMinute);
    EXPECT_EQ(kFood.Refill(s.time, s.prefs), 40);
    // Stored while set back, then forward again: only the minutes past the
    // latest moment already seen count.
    kFood.Store(s.time, s.prefs, 40);
    s.clock.Set(s.clock.NowTicks() + 95 * kMinute);
    // The clock stands 5 minutes past the latest moment seen (95 - 90), so the stock is 40 + 5 x
    // 10.
    EXPECT_EQ(kFood.Refill(s.time, s.prefs), 90);
}

TEST(TimedStock, DamagedStockCountsAsItsNearestEnd) {
    Shop s;
    s.prefs.SetInt("FoodStock", -500);
    EXPECT_EQ(kFood.Refill(s.time, s.prefs), 0);
    s.prefs.SetInt("FoodStock", 50'000);
    EXPECT_EQ(kFood.Refill(s.time, s.prefs), 10'000);
}

}  // namespace

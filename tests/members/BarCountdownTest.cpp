// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "members/bar/BarCountdown.h"
#include "platform/Clock.h"
#include "platform/MemoryStores.h"
#include "platform/StoredTimestamp.h"

namespace {

struct BarCountdownTest : ::testing::Test {
    MemoryPrefStore prefs;
    FakeClock clock{ticks::FromCivil(2026, 12, 24, 12, 0, 0)};
    RealTime time{prefs, clock};

    // A bar left just now with `left` seconds to go.
    void LeftWith(float left) {
        BarCountdown bar(time, prefs);
        bar.Open();
        // Written straight into the store, so raw values such as -40 or 90,000 reach the next Open
        // as they are.
        prefs.SetFloat(BarCountdown::kReloadKey, left);
        time.Mark(BarCountdown::kTimeKey);
    }
    BarCountdown Reopen() {
        BarCountdown bar(time, prefs);
        bar.Open();
        return bar;
    }
};

TEST_F(BarCountdownTest, FirstVisitStoresTheMomentAndStartsAtThirtyMinutes) {
    ASSERT_FALSE(prefs.Has("BarTime"));
    BarCountdown bar = Reopen();
    EXPECT_EQ(prefs.GetString("BarTime", "").substr(0, 1), "-");
    EXPECT_EQ(time.Read("BarTime"), clock.NowTicks());
    EXPECT_EQ(bar.Text(), "30:00");
    EXPECT_EQ(bar.CostMana(), 6);
}

TEST_F(BarCountdownTest, RenewalCostIsOneManastonePerStartedFiveMinutes) {
    struct Case {
        float left;
        int cost;
        const char* text;
    };
    const Case cases[] = {{299, 1, "04:59"},   {300, 1, "05:00"},  {301, 2, "05:01"}, {1800, 6, "30:00"},
                          {61.5f, 1, "01:01"}, {0.5f, 0, "00:00"}, {0, 0, "00:00"},   {-40, 0, "00:00"}};
    for (const Case& c : cases) {
        LeftWith(c.left);
        BarCountdown bar = Reopen();
        EXPECT_EQ(bar.CostMana(), c.cost) << c.left << " s left";
        EXPECT_EQ(bar.Text(), c.text) << c.left << " s left";
    }
}

TEST_F(BarCountdownTest, RealTimeBetweenVisitsCountsDown) {
    LeftWith(1000);
    clock.AdvanceSeconds(400);
    EXPECT_EQ(Reopen().Text(), "10:00");
    clock.AdvanceSeconds(3600);
    EXPECT_EQ(Reopen().CostMana(), 0);
}

TEST_F(BarCountdownTest, FramesCountWholeSecondsAndTimeAwayIsNotCounted) {
    LeftWith(1000);
    BarCountdown bar = Reopen();
    EXPECT_FALSE(bar.Tick(0.5f));
    // Two half-second frames add up to one whole second, which Tick reports with true: 1000
    // becomes 999, or 16:39.
    EXPECT_TRUE(bar.Tick(0.5f));
    EXPECT_EQ(bar.Text(), "16:39");
    // The app was in the background for ten minutes: the first frame back is long.
    bar.Store();
    clock.AdvanceSeconds(600);
    // Even a 600 s frame takes off just one second, and the store still holds 999 afterwards,
    // since Tick does not write.
    EXPECT_TRUE(bar.Tick(600));
    EXPECT_EQ(bar.Text(), "16:38");
    EXPECT_FLOAT_EQ(prefs.GetFloat("BarReloadTime", 0), 999);
}

TEST_F(BarCountdownTest, AClockSetBackNeitherRenewsNorWindsTheCountdownUp) {
    LeftWith(1000);
    clock.AdvanceSeconds(-3 * 3600);
    BarCountdown back = Reopen();
    EXPECT_EQ(back.Text(), "16:40");
    back.Store();
    // Back to the true time, 400 s after the bar was left: counted once.
    clock.AdvanceSeconds(3 * 3600 + 400);
    EXPECT_EQ(Reopen().Text(), "10:00");
}

TEST_F(BarCountdownTest, AStoredCountdownAboveThirtyMinutesIsCapped) {
    LeftWith(90000);
    EXPECT_EQ(Reopen().Text(), "30:00");
    // NaN makes ordered comparisons false, so a plain cap could let it through; it too becomes a
    // full 1800 s, which costs 6.
    prefs.SetFloat("BarReloadTime", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Reopen().CostMana(), 6);
}

TEST_F(BarCountdownTest, RestartStoresAFullCountdownAtOnce) {
    LeftWith(0);
    BarCountdown bar = Reopen();
    const int saves = prefs.SaveCount();
    bar.Restart();
    EXPECT_EQ(bar.Text(), "30:00");
    EXPECT_FLOAT_EQ(prefs.GetFloat("BarReloadTime", 0), 1800);
    EXPECT_GT(prefs.SaveCount(), saves);
}

}  // namespace

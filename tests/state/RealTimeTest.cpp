// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <time.h>

#include "platform/MemoryStores.h"
#include "platform/SqlitePrefStore.h"
#include "platform/StoredTimestamp.h"
#include "state/RealTime.h"
#include "tests/platform/ScratchDir.h"

namespace {

constexpr std::int64_t kMinute = 60 * ticks::kPerSecond;
const std::int64_t kStart = ticks::FromCivil(2026, 12, 24, 9, 0, 0);

TEST(RealTime, ClockSetBackAndForwardAgainCountsEachMinuteOnce) {
    MemoryPrefStore prefs;
    FakeClock clock(kStart);
    RealTime time(prefs, clock);
    time.Mark("BonusDate_Home");
    struct Step {
        int clockMinutes;  // the wall clock, from the start
        std::int64_t elapsed;
    } steps[] = {
        {10, 10}, {-6, 10},  // sixteen minutes back: nothing more, nothing less
        {10, 10},            // forward to where it was: the same ten minutes
        {12, 12}, {-600, 12}, {-599, 12}, {13, 13}, {1440, 1440},
    };
    for (const Step& s : steps) {
        clock.Set(kStart + s.clockMinutes * kMinute);
        EXPECT_EQ(time.ElapsedMinutes("BonusDate_Home"), s.elapsed) << "clock at " << s.clockMinutes;
    }
}

TEST(RealTime, AMarkWhileTheClockIsBackCountsFromWhereTheClockHadBeen) {
    MemoryPrefStore prefs;
    FakeClock clock(kStart + 30 * kMinute);
    RealTime time(prefs, clock);
    EXPECT_EQ(time.Now(), kStart + 30 * kMinute);
    clock.Set(kStart);
    time.Mark("FoodLeaveDate");
    EXPECT_EQ(prefs.GetString("FoodLeaveDate", ""), stored_timestamp::Encode(kStart + 30 * kMinute));
    clock.Set(kStart + 40 * kMinute);
    EXPECT_EQ(time.ElapsedSeconds("FoodLeaveDate"), 600);
}

TEST(RealTime, MissingUnreadableOrFutureMomentsCountNothing) {
    MemoryPrefStore prefs;
    FakeClock clock(kStart);
    RealTime time(prefs, clock);
    prefs.SetString("GuildShopDate", "12345");  // no local-time mark
    prefs.SetString("MinePassageTime", stored_timestamp::Encode(kStart + 5 * kMinute));
    EXPECT_EQ(time.ElapsedSeconds("GeneralFoodDate"), 0);
    EXPECT_EQ(time.ElapsedSeconds("GuildShopDate"), 0);
    EXPECT_EQ(time.ElapsedSeconds("MinePassageTime"), 0);
    EXPECT_EQ(time.Read("GuildShopDate"), std::nullopt);
    // An unreadable latest moment is no moment: the wall clock counts.
    prefs.SetString(RealTime::kLatestSeenKey, "-x");
    clock.Set(kStart + 6 * kMinute);
    EXPECT_EQ(time.ElapsedMinutes("MinePassageTime"), 1);
}

TEST(RealTime, ScreensHoldingTheirOwnRealTimeNeverLowerTheLatestMoment) {
    MemoryPrefStore prefs;
    FakeClock clock(kStart);
    RealTime bar(prefs, clock);
    RealTime home(prefs, clock);
    EXPECT_EQ(bar.Now(), kStart);
    clock.Set(kStart + 20 * kMinute);
    home.Mark("BonusDate_Home");
    clock.Set(kStart + 5 * kMinute);
    EXPECT_EQ(bar.Now(), kStart + 20 * kMinute);
    clock.Set(kStart + 20 * kMinute);
    EXPECT_EQ(home.ElapsedMinutes("BonusDate_Home"), 0);
}

TEST(RealTime, AMarkKeepsTheLatestMomentThroughAKill) {
    ScratchDir dir;
    const std::string path = dir.File("preferences.sqlite3");
    FakeClock clock(kStart + 60 * kMinute);  // an hour ahead
    {
        SqlitePrefStore prefs(path);
        RealTime time(prefs, clock);
        time.Mark("BonusDate_Home");
        clock.Set(kStart + 90 * kMinute);
        EXPECT_EQ(time.Now(), kStart + 90 * kMinute);  // seen, but never marked nor saved
    }                                                  // the game is killed: no save on the way out
    clock.Set(kStart);                                 // and the clock is put right
    SqlitePrefStore prefs(path);
    RealTime time(prefs, clock);
    EXPECT_EQ(time.Now(), kStart + 60 * kMinute);
    EXPECT_EQ(time.ElapsedMinutes("BonusDate_Home"), 0);
}

TEST(RealTime, ATimeZoneChangeAloneMovesNothing) {
    // The system clock counts UTC: the same moment in Tokyo, London and Los
    // Angeles is the same tick count, so travelling neither pays nor blocks.
    const char* saved = getenv("TZ");
    const std::string before = saved ? saved : "";
    SystemClock clock;
    setenv("TZ", "UTC0", 1);
    tzset();
    const std::int64_t utc = clock.NowTicks();
    for (const char* zone : {"JST-9", "PST8PDT", "NPT-5:45"}) {
        setenv("TZ", zone, 1);
        tzset();
        const std::int64_t there = clock.NowTicks();
        EXPECT_GE(there, utc) << zone;
        EXPECT_LT(there - utc, 5 * ticks::kPerSecond) << zone;
    }
    if (saved) setenv("TZ", before.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace

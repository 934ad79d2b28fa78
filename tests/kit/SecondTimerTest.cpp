// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "kit/SecondTimer.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Frames of game time; returns how many of them brought a second.
int Beats(kit::SecondTimer& timer, int frames, float dt = kFrame) {
    int beats = 0;
    for (int i = 0; i < frames; ++i) beats += timer.Tick(dt) ? 1 : 0;
    return beats;
}

TEST(SecondTimer, BeatsOncePerSecondOfGameTimeWhateverTheFrameRate) {
    for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f, 0.25f}) {
        kit::SecondTimer timer;
        timer.Repeat();
        const int perSecond = static_cast<int>(1.0f / dt + 0.5f);
        EXPECT_EQ(Beats(timer, perSecond - 1, dt), 0) << dt;
        EXPECT_EQ(Beats(timer, 1, dt), 1) << dt;
        EXPECT_EQ(Beats(timer, 9 * perSecond, dt), 9) << dt;
    }
}

TEST(SecondTimer, FirstBeatCanComeAtTheFirstFrame) {
    kit::SecondTimer timer;
    timer.Repeat(0);
    EXPECT_TRUE(timer.Tick(kFrame));
    EXPECT_EQ(Beats(timer, 29), 0);
    EXPECT_EQ(Beats(timer, 1), 1);
}

TEST(SecondTimer, CountdownTakesASecondPerBeatAndStopsAtZero) {
    kit::SecondTimer timer;
    timer.CountDown(3.5f);
    EXPECT_EQ(Beats(timer, 30), 1);
    EXPECT_FLOAT_EQ(timer.Left(), 2.5f);
    EXPECT_EQ(Beats(timer, 300), 3);  // 1.5, 0.5, then zero: never below
    EXPECT_EQ(timer.Left(), 0);
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(timer.Tick(5));
}

TEST(SecondTimer, CountdownOfNothingOrOfADamagedValueHasRunOut) {
    for (const float seconds : {0.0f, -40.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        kit::SecondTimer timer;
        timer.CountDown(seconds);
        EXPECT_EQ(timer.Left(), 0) << seconds;
        EXPECT_EQ(Beats(timer, 90), 0) << seconds;
    }
}

TEST(SecondTimer, APauseCountsAtMostOneSecondAndTheBeatGoesOnFromThere) {
    kit::SecondTimer timer;
    timer.CountDown(1800);
    Beats(timer, 15);  // half a second in
    // Not ticked while in the background, then one long frame on coming back.
    EXPECT_TRUE(timer.Tick(3600));
    EXPECT_FLOAT_EQ(timer.Left(), 1799);
    EXPECT_EQ(Beats(timer, 29), 0);
    EXPECT_EQ(Beats(timer, 1), 1);
    EXPECT_FLOAT_EQ(timer.Left(), 1798);
}

TEST(SecondTimer, StartingAgainDropsTheSecondUnderWay) {
    kit::SecondTimer timer;
    timer.CountDown(10);
    Beats(timer, 20);
    timer.CountDown(1800);
    EXPECT_EQ(Beats(timer, 29), 0);
    EXPECT_EQ(Beats(timer, 1), 1);
    EXPECT_FLOAT_EQ(timer.Left(), 1799);
}

}  // namespace

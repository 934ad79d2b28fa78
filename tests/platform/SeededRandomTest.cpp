// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "platform/Random.h"

namespace {

// These draws are what every build of the game gives for seed 7, whatever its
// compiler or C++ library: a saved seed replays the same day on the desktop
// and in the browser.
TEST(SeededRandom, SeedSevenDrawsTheSameEverywhere) {
    SeededRandom ints(7);
    std::array<int, 6> drawn{};
    for (int& v : drawn) v = ints.Int(1, 100);
    EXPECT_EQ(drawn, (std::array<int, 6>{76, 95, 12, 90, 15, 6}));

    SeededRandom reals(7);
    EXPECT_FLOAT_EQ(reals.Real(0.f, 1.f), 0.754385293f);
    EXPECT_FLOAT_EQ(reals.Real(0.f, 1.f), 0.949301183f);
    EXPECT_FLOAT_EQ(reals.Real(10.f, 20.f), 11.17414236f);
}

TEST(SeededRandom, IntStaysInsideItsRangeAndReachesBothEnds) {
    struct Case {
        int lo, hi;
    };
    for (Case c : {Case{-3, 3}, Case{5, 5}, Case{0, 1}, Case{INT_MIN, INT_MIN + 2}, Case{INT_MAX - 2, INT_MAX}}) {
        SeededRandom random(42);
        bool sawLo = false, sawHi = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Int(c.lo, c.hi);
            ASSERT_GE(v, c.lo) << c.lo << ".." << c.hi;
            ASSERT_LE(v, c.hi) << c.lo << ".." << c.hi;
            sawLo |= v == c.lo;
            sawHi |= v == c.hi;
        }
        EXPECT_TRUE(sawLo && sawHi) << c.lo << ".." << c.hi;
    }
    SeededRandom whole(1);
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        const int v = whole.Int(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
    EXPECT_EQ(whole.Int(9, 3), 9);  // an empty range gives its low end
}

// A biased mapping (plain modulo) shows on a range that does not divide 2^32
// evenly only in the far digits; this checks the coarse shape a player feels.
TEST(SeededRandom, IntIsEvenAcrossASmallRange) {
    SeededRandom random(2024);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) ++counts[random.Int(0, 5)];
    for (int n : counts) {
        EXPECT_GT(n, 9600);
        EXPECT_LT(n, 10400);
    }
}

TEST(SeededRandom, RealStaysInsideItsRange) {
    SeededRandom random(3);
    float least = 2.f, most = -2.f;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Real(-1.f, 1.f);
        ASSERT_GE(v, -1.f);
        ASSERT_LE(v, 1.f);
        least = std::min(least, v);
        most = std::max(most, v);
    }
    EXPECT_LT(least, -0.99f);
    EXPECT_GT(most, 0.99f);
    EXPECT_EQ(random.Real(4.f, 4.f), 4.f);
}

}  // namespace

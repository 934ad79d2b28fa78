// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/kit/CountDriver.h"

namespace {

TEST(CountLimits, PlusStopsAtWhatIsAffordableAndWhatFits) {
    // 1,000 money at 60 each buys 16 (960); room for 20.
    CountDriver c({60, 1'000, 20});
    EXPECT_EQ(c.Plus(1), 2);
    EXPECT_EQ(c.Plus(15), 16);
    EXPECT_EQ(c.Plus(16), 16);
    EXPECT_EQ(c.Max(), 16);
    // Room for 3 only.
    CountDriver tight({60, 1'000, 3});
    EXPECT_EQ(tight.Plus(3), 3);
    EXPECT_EQ(tight.Max(), 3);
}

TEST(CountLimits, MaxIsZeroWhenEvenOneIsTooDear) {
    EXPECT_EQ((CountLimits{7'777, 7'776, 99'999}).Max(), 0);
    EXPECT_EQ(CountDriver({7'777, 7'776, 99'999}).Plus(0), 0);
    EXPECT_EQ((CountLimits{10, 5'000, 0}).Max(), 0);
    EXPECT_EQ((CountLimits{0, 5'000, 10}).Max(), 0) << "nothing is sold for nothing";
}

TEST(CountLimits, TypedNumbers) {
    CountDriver c({60, 1'000, 20});
    struct Case {
        const char* typed;
        int count;
    } cases[] = {{"0", 1},           {"1", 1},   {"12", 12}, {"16", 16},        {"17", 16},
                 {"2000000000", 16}, {"abc", 7}, {"", 7},    {"99999999999", 7}};
    for (const Case& k : cases) EXPECT_EQ(c.Typed(k.typed, 7), k.count) << "'" << k.typed << "'";
    // Room for 5, money for 16: the room decides.
    EXPECT_EQ(CountDriver({60, 1'000, 5}).Typed("12"), 5);
    // Not even one affordable: 0 still gives 1 (shown red), a real number 0.
    EXPECT_EQ(CountDriver({60, 10, 20}).Typed("0", 4), 1);
    EXPECT_EQ(CountDriver({60, 10, 20}).Typed("3"), 0);
}

TEST(CountLimits, BigBudgetsDoNotWrap) {
    // 1,999,999,999 money at 9,999 a unit: 200,020 affordable, room for
    // 99,999; price × count passes 32 bits on the way.
    CountDriver c({9'999, 1'999'999'999, 99'999});
    EXPECT_EQ(c.Max(), 99'999);
    EXPECT_EQ(c.Plus(99'998), 99'999);
    EXPECT_EQ(c.Plus(99'999), 99'999);
    EXPECT_EQ((CountLimits{1, 1'999'999'999, 3'000'000'000LL}).Max(), 1'999'999'999);
}

}  // namespace

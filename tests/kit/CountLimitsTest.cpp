#include <gtest/gtest.h>

#include "kit/CountLimits.h"

namespace {

TEST(CountLimits, PlusStopsAtWhatIsAffordableAndWhatFits) {
    // 1,000 money at 60 each buys 16 (960); room for 20.
    const CountLimits l{60, 1'000, 20};
    EXPECT_EQ(l.Plus(1), 2);
    EXPECT_EQ(l.Plus(15), 16);
    EXPECT_EQ(l.Plus(16), 16);
    EXPECT_EQ(l.Max(), 16);
    // Room for 3 only.
    const CountLimits tight{60, 1'000, 3};
    EXPECT_EQ(tight.Plus(3), 3);
    EXPECT_EQ(tight.Max(), 3);
}

TEST(CountLimits, MaxIsZeroWhenEvenOneIsTooDear) {
    EXPECT_EQ((CountLimits{7'777, 7'776, 99'999}).Max(), 0);
    EXPECT_EQ((CountLimits{7'777, 7'776, 99'999}).Plus(0), 0);
    EXPECT_EQ((CountLimits{10, 5'000, 0}).Max(), 0);
}

TEST(CountLimits, EnteredNumbers) {
    const CountLimits l{60, 1'000, 20};
    struct Case {
        std::int64_t value;
        int count;
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {12, 12}, {16, 16}, {17, 16}, {2'000'000'000, 16}};
    for (const Case& c : cases) EXPECT_EQ(l.Entered(c.value), c.count) << c.value;
    // Room for 5, money for 16: the room decides.
    EXPECT_EQ((CountLimits{60, 1'000, 5}).Entered(12), 5);
    // Not even one affordable: 0 or less still gives 1 (shown red), a real number 0.
    EXPECT_EQ((CountLimits{60, 10, 20}).Entered(0), 1);
    EXPECT_EQ((CountLimits{60, 10, 20}).Entered(3), 0);
}

TEST(CountLimits, BigBudgetsDoNotWrap) {
    // 1,999,999,999 money at 10 a unit: 199,999,999 affordable; the product
    // price × (count + 1) would pass 32 bits for a dearer item.
    const CountLimits l{9'999, 1'999'999'999, 99'999};
    EXPECT_EQ(l.Max(), 99'999);
    EXPECT_EQ(l.Plus(99'998), 99'999);
    EXPECT_EQ(l.Plus(99'999), 99'999);
}

TEST(ParseCount, WholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"12", 12},      {"0", 0},       {"-3", -3},           {" 7 ", 7},          {"+4", 4},
        {"", std::nullopt}, {"abc", std::nullopt}, {"12a", std::nullopt}, {"1.5", std::nullopt},
        {"2147483647", 2'147'483'647}, {"2147483648", std::nullopt}, {"99999999999", std::nullopt},
        {"-2147483649", std::nullopt}, {"１２", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCount(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace

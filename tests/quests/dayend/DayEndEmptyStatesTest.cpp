// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/quests/dayend/DayEndFixture.h"

namespace {

// A day that found nothing says so on the totals page.
TEST(DayEndEmptyStates, NoItemsFoundSaysSo) {
    struct Case {
        const char* language;
        const char* line;
    } cases[] = {{"English", "None"}, {"Japanese", "なし"}};
    for (const Case& c : cases) {
        DayEndFixture f(c.language);
        f.Roster({{DayEndFixture::Champion("Master", 0), 0}});  // nobody on a quest
        f.Open();
        f.RunDay();
        f.Tap("BtnNextPage1");
        ASSERT_TRUE(f.Shown("ResultPanel"));
        EXPECT_TRUE(f.Shown("ResultItemNone")) << c.language;
        EXPECT_EQ(f.W("ResultItemNone").text, c.line);
    }
}

TEST(DayEndEmptyStates, FoundItemsAreListedWithoutTheLine) {
    DayEndFixture f;
    f.Roster({{DayEndFixture::Champion("Ann", 3), 1}});
    f.Open();
    f.RunDay();
    f.Tap("BtnNextPage1");
    // The fixture's seeded draws make this find repeatable; without one, the hidden line below
    // would prove nothing.
    ASSERT_FALSE(f.W("ResultItemValue").text.empty()) << "a champion on quest 1 finds something";
    EXPECT_FALSE(f.Shown("ResultItemNone"));
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "quests/dayend/DayFactors.h"
#include "shops/statue/LuckyWishes.h"

namespace {

struct Guild {
    MemorySaveStore store;
    DataStorage data{store};
    Guild() { data.Load("English"); }
};

TEST(LuckyWishes, EachWishIsItsOwnBit) {
    Guild g;
    const int after[] = {1, 3, 7, 15};
    for (int w = 1; w <= 4; ++w) {
        EXPECT_TRUE(LuckyWishes::Toggle(g.data, w));
        EXPECT_EQ(g.data.LuckyFlg, after[w - 1]);
        EXPECT_EQ(g.store.GetInt("LuckyFlg", -1), after[w - 1]);
    }
    for (int w = 1; w <= 4; ++w) EXPECT_TRUE(LuckyWishes::IsOn(15, w));
    EXPECT_FALSE(LuckyWishes::Toggle(g.data, 3));
    EXPECT_EQ(g.data.LuckyFlg, 11);
    EXPECT_TRUE(LuckyWishes::IsOn(11, 4));
    EXPECT_TRUE(LuckyWishes::IsOn(11, 2));
    EXPECT_FALSE(LuckyWishes::IsOn(11, 3));
}

TEST(LuckyWishes, OnAndOffAgainLeavesTheFlagsAsTheyWere) {
    Guild g;
    g.data.LuckyFlg = 5;
    LuckyWishes::Toggle(g.data, 2);
    LuckyWishes::Toggle(g.data, 2);
    EXPECT_EQ(g.data.LuckyFlg, 5);
    g.store.SetInt("LuckyFlg", 0);
    LuckyWishes::Toggle(g.data, 5);  // no such wish: nothing changes, the value is saved all the same
    EXPECT_EQ(g.data.LuckyFlg, 5);
    EXPECT_EQ(g.store.GetInt("LuckyFlg", -1), 5);
}

TEST(LuckyWishes, SwitchedOnWishesReachTheNextDayEnd) {
    Guild g;
    LuckyWishes::Toggle(g.data, 1);
    LuckyWishes::Toggle(g.data, 2);
    LuckyWishes::Toggle(g.data, 4);
    // The game restarts: the day end reads what the statue saved.
    DataStorage next(g.store);
    next.Load("English");
    next.mana = 2;
    next.Guild_Member_State = {3};
    const DayFactors f = PrepareDayFactors(next);
    // Wish 1 takes 1 mana, wish 2 needs 2 and is skipped, wish 4 takes the last one.
    EXPECT_EQ(f, (DayFactors{2, 0, 1, 2}));
    EXPECT_EQ(next.mana, 0);
    EXPECT_EQ(next.LuckyFlg, 11);  // a skipped wish stays on
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace {

TEST(LuckyStatueScreen, TicksFollowTheSavedWishesAndATapSwitchesOne) {
    TestGame t;
    // Wish w is bit w - 1, so 9 = 1 + 8 has wishes 1 and 4 on.
    t.Save().SetInt("LuckyFlg", 9);
    t.Open("LuckyStatueForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "Mysterious statue");
    EXPECT_EQ(t.W("ListTitle").text, "Please select your wish.");
    EXPECT_EQ(t.W("LuckyNode2/Name").text, "Drop rate ×2");
    EXPECT_EQ(t.W("LuckyNode4/Info").text, "The progress rate at the time of quest success is doubled.");
    EXPECT_EQ(t.W("LuckyNode3/Day").text, "1 Day");
    const bool shown[] = {true, false, false, true};
    for (int w = 1; w <= 4; ++w)
        EXPECT_EQ(t.W("LuckyNode" + std::to_string(w) + "/CheckBox/CheckImage").ShownInTree(), shown[w - 1]) << w;
    t.Do("tap LuckyNode2");
    t.Do("tap LuckyNode1");
    // Wish 2 adds 2 and wish 1 takes its 1 away: 9 + 2 - 1 = 10.
    EXPECT_EQ(t.Save().GetInt("LuckyFlg", -1), 10);
    EXPECT_TRUE(t.W("LuckyNode2/CheckBox/CheckImage").ShownInTree());
    EXPECT_FALSE(t.W("LuckyNode1/CheckBox/CheckImage").ShownInTree());
}

// Every wish alone and every pair: exactly its ticks show, and a tap on each
// ticked wish clears the flags to 0.
TEST(LuckyStatueScreen, EachWishAloneAndInPairsShowsItsTicksAndTapsClearThem) {
    const int flags[] = {1, 2, 4, 8, 3, 5, 6, 9, 10, 12};
    for (int flag : flags) {
        SCOPED_TRACE(flag);
        TestGame t;
        t.Save().SetInt("LuckyFlg", flag);
        t.Open("LuckyStatueForm");
        const int bits[] = {1, 2, 4, 8};
        for (int w = 1; w <= 4; ++w) {
            const std::string tick = "LuckyNode" + std::to_string(w) + "/CheckBox/CheckImage";
            EXPECT_EQ(t.W(tick).ShownInTree(), (flag & bits[w - 1]) != 0) << w;
        }
        for (int w = 1; w <= 4; ++w)
            if (flag & bits[w - 1]) t.Do("tap LuckyNode" + std::to_string(w));
        EXPECT_EQ(t.Save().GetInt("LuckyFlg", -1), 0);
        for (int w = 1; w <= 4; ++w)
            EXPECT_FALSE(t.W("LuckyNode" + std::to_string(w) + "/CheckBox/CheckImage").ShownInTree()) << w;
    }
}

TEST(LuckyStatueScreen, JapaneseTexts) {
    TestGame t("Japanese");
    t.Open("LuckyStatueForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "謎の像");
    EXPECT_EQ(t.W("ListTitle").text, "お願いごとを選択してください。");
    EXPECT_EQ(t.W("LuckyNode1/Name").text, "クエスト報酬２倍");
    EXPECT_EQ(t.W("LuckyNode3/Info").text, "一般クエストの入手経験値が2倍になります。");
    EXPECT_EQ(t.W("LuckyNode4/Day").text, "1日");
}

}  // namespace

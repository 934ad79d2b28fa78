// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/shops/ShopScreenFixture.h"
#include "tests/support/ScreenGeometry.h"

namespace {

// The centre of a widget as a finger would aim at it.
std::string Centre(ShopScreen& t, const std::string& path) {
    ScreenGeometry g(t.Current().Root());
    const Rect r = g.Of(t.W(path));
    return std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2);
}

TEST(DoubleTap, OnAPurchaseBuysOnceAndOpensNothingBeneath) {
    ShopScreen t;
    t.Data().money = 1'000;
    t.Open("ShopGeneralForm");
    t.Do("tap ItemNode1");
    ASSERT_TRUE(t.W("ConfPanel").shown);
    const std::string yes = Centre(t, "ConfPanel/Window/BtnYes");
    t.Do("double-tap ConfPanel/Window/BtnYes");
    EXPECT_EQ(t.Save().GetInt("money", 0), 940) << "one herb bought";
    EXPECT_FALSE(t.W("ConfPanel").shown) << "the second tap opened the row under the button";

    // Once the closing is over, a tap on the same spot reaches the list again.
    t.Do("wait 0.5");
    t.Do("tap-at " + yes);
    EXPECT_TRUE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Save().GetInt("money", 0), 940);
}

TEST(DoubleTap, OnASaleSellsOnceAndTicksNothing) {
    ShopScreen t;
    t.Data().ItemList[30] = 2;
    t.Data().ItemList[31] = 4;
    t.Data().ItemList[115] = 1;
    t.Data().money = 500;
    t.Open("ShopPawnForm");
    t.Do("tap PawnNode031");
    t.Do("tap BtnSell");
    t.Do("double-tap ConfPanel/Window/BtnYes");
    EXPECT_EQ(t.Save().GetInt("money", 0), 512);
    EXPECT_FALSE(t.W("ConfPanel").shown);
    for (const char* row : {"PawnNode030", "PawnNode115"})
        EXPECT_FALSE(t.W(std::string(row) + "/BoxImage/CheckImage").shown) << row;
}

TEST(DoubleTap, OnAButtonThatStaysActsTwice) {
    ShopScreen t;
    t.Data().money = 1'000;
    t.Open("ShopGeneralForm");
    t.Do("tap ItemNode1");
    t.Do("double-tap ConfPanel/Window/CountPanel/BtnPlus");
    EXPECT_EQ(t.W("ConfPanel/Window/CountPanel/BtnCnt/CntText").text, "3");
}

TEST(DoubleTap, TapAtRefusesAPointOffTheCanvas) {
    ShopScreen t;
    t.Open("ShopGeneralForm");
    EXPECT_FALSE(t.Try("tap-at 700 10"));
    EXPECT_FALSE(t.Try("tap-at 10"));
}

}  // namespace

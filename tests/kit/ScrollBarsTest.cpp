// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/shops/ShopScreenFixture.h"
#include "tests/support/ScreenGeometry.h"

namespace {

// Long lists show where the player is in them; a list that fits shows no bar.
TEST(ScrollBars, LongListsShowWhereTheViewIs) {
    struct Case {
        const char* scene;
        const char* list;
        int collectibles;  // pawnable item kinds held
        bool bar;
    } cases[] = {
        {"ShopPawnForm", "PawnList", 40, true},
        {"ShopPawnForm", "PawnList", 1, false},
        {"QuestForm", "QuestList", 0, true},
        {"ShopGeneralForm", "GoodsList", 0, true},
    };
    for (const Case& c : cases) {
        ShopScreen t;
        t.Data().QuestListMax = 23;
        for (int i = 0; i < c.collectibles; ++i) t.Data().ItemList[30 + i] = 1;
        t.Open(c.scene);
        Widget& list = t.W(c.list);
        { ScreenGeometry laidOut(t.Current().Root()); }
        Widget& bar = list.Child("ScrollBar");
        ASSERT_EQ(bar.shown, c.bar) << c.scene << " " << c.collectibles;
        if (!c.bar) continue;
        Widget& thumb = bar.Child("Thumb");
        EXPECT_FLOAT_EQ(thumb.anchorMax.y, 1) << c.scene << ": at the top";
        EXPECT_GT(thumb.anchorMin.y, 0) << c.scene << ": the thumb is a share of the bar";
        list.scroll = 1e6f;  // to the end
        { ScreenGeometry laidOut(t.Current().Root()); }
        EXPECT_NEAR(thumb.anchorMin.y, 0, 1e-4) << c.scene << ": at the bottom";
        EXPECT_LT(thumb.anchorMax.y, 1) << c.scene;
    }
}

}  // namespace

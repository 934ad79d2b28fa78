// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace {

// A drag on a scroll view scrolls it like a finger: up reads on, down goes
// back, and the content never leaves the view.
TEST(DragScroll, ADragMovesTheListWithinItsContent) {
    TestGame t;
    t.Data().Load(t.Device().LanguageName());
    t.Data().HelpFlg = "";
    t.Data().eventName = "";
    for (int item = 30; item < 40; ++item) t.Data().ItemList[item] = 1;  // ten collectibles
    t.Open("Guild_Home");
    t.Do("tap BtnItemList");
    t.Do("select DbSort 3");
    Widget& list = t.W("ItemScroll");
    ASSERT_EQ(list.Content()->children.size(), 10u);
    t.Do("drag ItemScroll 0 200");
    EXPECT_FLOAT_EQ(list.scroll, 200);
    // Ten rows of 120 with 8 between them: 1272 high, in a view of 700.4 (the
    // list runs from 113.6 to 986, less 12 below and 160 above): 571.6 at most.
    t.Do("drag ItemScroll 0 1000");
    EXPECT_NEAR(list.scroll, 571.6f, 0.01f);
    t.Do("drag ItemScroll 0 -5000");
    EXPECT_FLOAT_EQ(list.scroll, 0);
    EXPECT_TRUE(t.W("ItemList").shown) << "a drag taps nothing";
}

}  // namespace

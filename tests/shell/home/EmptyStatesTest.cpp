// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/shell/home/HomeFixture.h"

namespace {

// An empty category of the item store says so instead of showing a blank panel.
TEST(HomeEmptyStates, AnEmptyCategorySaysNoItems) {
    struct Case {
        const char* language;
        const char* line;
    } cases[] = {{"English", "No items"}, {"Japanese", "アイテムがありません"}};
    for (const Case& c : cases) {
        HomeFixture h(c.language);
        DataStorage& d = h.game.Data();
        d.ItemList.assign(d.ItemList.size(), 0);
        d.ItemList[16] = 4;  // one ore, nothing else
        h.Open();
        h.Home().BtnItemList();
        Widget& empty = h.W("ItemScroll/EmptyText");
        EXPECT_TRUE(empty.ShownInTree()) << c.language;  // no recovery items
        EXPECT_EQ(empty.text, c.line);
        h.Home().DdChange(1);
        EXPECT_FALSE(empty.shown) << "the ores are listed";
        EXPECT_EQ(h.W("ItemScroll").Content()->children.size(), 1u);
        h.Home().DdChange(2);
        EXPECT_TRUE(empty.shown);
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/ListScroll.h"

namespace {

TEST(ListScroll, ARowListPaddedAndSpaced) {
    Widget root("Canvas", WidgetKind::Panel);
    Widget& list = kit::AddListScroll(root, "GoodsList", 8);
    EXPECT_EQ(&root.Child("GoodsList"), &list);
    EXPECT_EQ(list.kind, WidgetKind::ScrollView);
    ASSERT_NE(list.Content(), nullptr);
    EXPECT_EQ(list.Content()->padding, 12);
    EXPECT_EQ(list.Content()->spacing, 8);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Widget.h"

TEST(Widget, FindPathPrefersShownBranch) {
    Widget root("Canvas", WidgetKind::Panel);
    Widget& hidden = root.AddPanel("Node");
    hidden.shown = false;
    hidden.AddButton("BtnInfo");
    Widget& live = root.AddPanel("Node");
    Widget& liveBtn = live.AddButton("BtnInfo");
    EXPECT_EQ(root.FindPath("Node/BtnInfo"), &liveBtn);
    EXPECT_EQ(root.FindPath("Node/Missing"), nullptr);
}

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ScreenFrame.h"
#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

// Every screen's help opens the same way: its shade lies over the bottom
// bar, and its window stands between the place title and the bottom bar.
TEST(HelpWindowPlacement, EveryHelpCoversTheBottomBarAlike) {
    const float bottomBarTop = layout::kBottomBar * layout::kCanvasH;
    const float titleBottom = layout::kCanvasH - layout::kStatusBarH - layout::kPlaceTitleH;
    struct Case {
        const char* scene;
        const char* button;
    };
    for (const Case& c : {Case{"Guild_Home", "BtnHelpOpen"}, Case{"QuestForm", "BtnHelp"}, Case{"BarForm", "BtnHelp"},
                          Case{"ForestForm", "BtnHelpOpen"}, Case{"MineForm", "BtnHelpOpen"}}) {
        const char* scene = c.scene;
        TestGame g;
        g.Data().Load("English");
        g.Data().HelpFlg = "";
        g.Data().eventName = "";
        g.Open(scene);
        g.Frames(1);
        g.Do(std::string("tap ") + c.button);
        g.Frames(1);
        Widget& root = g.Current().Root();
        Widget& help = g.W("HelpPanel");
        ASSERT_TRUE(help.ShownInTree()) << scene;
        int helpAt = -1, barAt = -1;
        for (std::size_t i = 0; i < root.children.size(); ++i) {
            if (root.children[i].get() == &help) helpAt = static_cast<int>(i);
            if (root.children[i]->name == "BtnPanel") barAt = static_cast<int>(i);
        }
        EXPECT_GT(helpAt, barAt) << scene << ": the bottom bar is drawn over the help";
        ScreenGeometry geo(root);
        const Rect win = geo.Of(help.Child("Window"));
        EXPECT_GE(win.y, bottomBarTop) << scene << ": the window reaches into the bottom bar";
        EXPECT_LE(win.y + win.h, titleBottom) << scene << ": the window covers the place title";
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/members/MembersFixture.h"
#include "tests/support/ScreenGeometry.h"

// Every window of the member screens stands whole on the screen, below the
// status bar, so neither its own edge nor the figures above it are cut.
namespace {

struct PanelCase {
    const char* scene;
    const char* panel;
};

const PanelCase kPanels[] = {
    {"BarForm", "ConfPanel"},          {"BarForm", "EndPanel"},          {"BarForm", "ChangePanel"},
    {"BarForm", "ReloadPanel"},        {"BarForm", "HelpPanel"},         {"MemberForm", "ConfPanel"},
    {"MemberForm", "InputPanel"},      {"MemberForm", "BreakConfPanel"}, {"MemberForm", "EndPanel"},
    {"TrainingForm", "LevelUpPanel"},  {"TrainingForm", "SkillPanel"},   {"TrainingForm", "SkillConfPanel"},
    {"TrainingForm", "RankConfPanel"}, {"TrainingForm", "ResultPanel"},
};

TEST(MemberPanelGeometry, EveryWindowFitsBelowTheStatusBar) {
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.panel);
        MembersFixture f;
        f.Data().TrainingRoom = 1;
        f.Random().Ints({1, 1, 999, 14, 0, 0, 0, 99, 26, 12, 9, 11});  // the bar's first-visit candidates
        f.Random().Ints({2, 1, 999, 14, 0, 0, 0, 99, 26, 12, 9, 11});
        f.Random().Ints({3, 1, 999, 14, 0, 0, 0, 99, 26, 12, 9, 11});
        f.Open(c.scene);
        Widget& root = f.game.Scenes().Current()->Root();
        root.Child(c.panel).shown = true;
        const ScreenGeometry g(root);
        Widget& win = root.Child(std::string(c.panel) + "/Window");
        EXPECT_TRUE(g.OnScreen(win));
        EXPECT_TRUE(g.Apart(win, root.Child("StatePanel")));
    }
}

}  // namespace

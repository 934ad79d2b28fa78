// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

// The labels a player reads on the forest, in both languages: on the screen
// and wide enough for their words.
TEST(ForestGeometry, LabelsFitInBothLanguages) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        g.Data().Load(language);
        g.Data().HelpFlg = "";
        g.Prefs().SetFloat("AdsFoodTime", 0);
        g.Open("ForestForm");
        g.Frames(2);  // the harvest button shows
        g.Do("tap BtnLevelUp");
        ScreenGeometry geo(g.Current().Root());
        for (const char* path :
             {"BtnLevelUp/Text", "BreathPanel/NameText", "PantryPanel/TitleText", "PantryPanel/Text", "PantryPanel/HintText",
              "BtnHarvest/Text", "LevelUpPanel/Window/TitleText", "BtnLevelUp1/Title", "BtnLevelUp1/Text", "BtnLevelUp2/Title",
              "BtnLevelUp2/Text", "BtnLevelUp2/Necessary", "BtnLevelUp2/MoneyText"}) {
            Widget& w = g.W(path);
            EXPECT_TRUE(geo.OnScreen(w)) << language;
            EXPECT_TRUE(geo.FitsItsText(w)) << language;
        }
        EXPECT_TRUE(geo.Apart(g.W("BtnHarvest"), g.W("PantryPanel/HintText"))) << language;
    }
}

// Pop-ups lie over the wandering figure and the leaves, so a picture above
// them never takes a tap meant for the food.
TEST(ForestGeometry, PopUpsAreTheFieldsTopLayer) {
    TestGame g;
    g.Data().Load("English");
    g.Open("ForestForm");
    Widget& field = g.W("PopFoodPanel");
    EXPECT_EQ(field.children.back()->name, "PopLayer");
    EXPECT_EQ(field.children.back()->color.a, 0);  // the layer itself blocks nothing
}

// A harvest's pop-ups each lie wholly inside the field, and together they
// cover it: from edge to edge and in every part of it, not in one clump.
TEST(ForestGeometry, HarvestPopUpsSpreadInsideTheField) {
    TestGame g;
    g.Data().Load("English");
    g.Data().HelpFlg = "";
    g.Prefs().SetFloat("AdsFoodTime", 0.5f);
    g.Open("ForestForm");
    g.Frames(20);
    g.Do("tap BtnHarvest");
    g.Do("wait 29");
    ScreenGeometry geo(g.Current().Root());
    const Rect field = geo.Of(g.W("PopFoodPanel"));
    constexpr int kCols = 4, kRows = 3;
    bool cellHolds[kCols][kRows] = {};
    float left = field.x + field.w, right = field.x, bottom = field.y + field.h, top = field.y;
    int count = 0;
    for (const auto& w : g.W("PopFoodPanel/PopLayer").children) {
        const Rect r = geo.Of(*w);
        EXPECT_TRUE(ScreenGeometry::Inside(r, field)) << r.x << "," << r.y;
        for (const auto& label : w->children) EXPECT_TRUE(ScreenGeometry::Inside(geo.Of(*label), field));
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.w);
        bottom = std::min(bottom, r.y);
        top = std::max(top, r.y + r.h);
        const int col = std::clamp(static_cast<int>((r.x + r.w / 2 - field.x) / field.w * kCols), 0, kCols - 1);
        const int row = std::clamp(static_cast<int>((r.y + r.h / 2 - field.y) / field.h * kRows), 0, kRows - 1);
        cellHolds[col][row] = true;
        ++count;
    }
    EXPECT_GE(count, 50);
    EXPECT_GE(right - left, 0.9f * field.w);
    EXPECT_GE(top - bottom, 0.9f * field.h);
    for (int c = 0; c < kCols; ++c)
        for (int r = 0; r < kRows; ++r) EXPECT_TRUE(cellHolds[c][r]) << "no pop-up in part " << c << "," << r;
}

}  // namespace

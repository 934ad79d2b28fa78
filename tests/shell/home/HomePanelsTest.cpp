// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/home/HomeLayout.h"

namespace {

// Looks at direct children only and returns -1 when none has the name.
int IndexOf(const Widget& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.children.size(); ++i)
        if (parent.children[i]->name == name) return static_cast<int>(i);
    return -1;
}

TEST(HomePanels, EveryRewardLineHasItsOwnPicture) {
    Widget root("Canvas", WidgetKind::Panel);
    HomeLayout::BuildPanels(root, {}, {});
    for (const char* block : {"BonusPanel/Window", "MaidPanel/Window/Bubble/QuestPanel"}) {
        Widget& b = root.Child(block);
        EXPECT_EQ(b.Child("ManaIcon").sprite, "Icon/mana") << block;
        EXPECT_EQ(b.Child("FoodIcon").sprite, "Icon/food1") << block;
        // The item's picture is set with the reward; it sits on the third line.
        EXPECT_EQ(b.Child("ItemImage").offsetMax.y, b.Child("ItemText3").offsetMax.y) << block;
        EXPECT_EQ(b.Child("ManaIcon").offsetMax.y, b.Child("ItemText1").offsetMax.y) << block;
    }
}

TEST(HomePanels, SeleneIsDrawnAboveTheSpeechBubble) {
    Widget root("Canvas", WidgetKind::Panel);
    HomeLayout::BuildPanels(root, {}, {});
    Widget& win = root.Child("MaidPanel/Window");
    EXPECT_LT(IndexOf(win, "Bubble"), IndexOf(win, "MaidImage"));
    EXPECT_LT(IndexOf(win, "Bubble"), IndexOf(win, "MaidName"));
}

}  // namespace

#include "tests/shell/home/HomeFixture.h"
#include "tests/support/ScreenGeometry.h"

namespace {

TEST(HomeFirstVisit, AnArrowPointsAtTheQuestBoard) {
    HomeFixture first;
    first.game.Data().HelpFlg = "[Home][Quest]";
    first.Open();
    Widget& arrow = first.W("Button2/QuestPointer");
    EXPECT_TRUE(arrow.ShownInTree());
    EXPECT_EQ(arrow.sprite, "Icon/ArrowB");
    EXPECT_TRUE(first.W("HelpPanel").shown) << "with the help";

    // Over its whole bob it covers no label: not the quest button's, not the guild information's.
    first.Home().BtnHelpClose();
    for (int frame = 0; frame < 40; ++frame) {
        first.Frames(1);
        const ScreenGeometry g(first.game.Scenes().Current()->Root());
        const Rect drawn = g.Of(arrow);
        std::vector<Widget*> texts;
        std::vector<Widget*> todo{&first.game.Scenes().Current()->Root()};
        while (!todo.empty()) {
            Widget* w = todo.back();
            todo.pop_back();
            if (!w->shown) continue;
            if (w->kind == WidgetKind::Text && !w->text.empty()) texts.push_back(w);
            for (auto& c : w->children) todo.push_back(c.get());
        }
        for (Widget* t : texts)
            EXPECT_FALSE(ScreenGeometry::Overlap(drawn, g.DrawnText(*t))) << "frame " << frame << ": over " << t->Path();
    }

    HomeFixture later;  // no first-visit flag left
    later.Open();
    EXPECT_FALSE(later.W("Button2/QuestPointer").shown);
}

}  // namespace

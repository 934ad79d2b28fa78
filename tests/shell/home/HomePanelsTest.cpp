/*
 * Builds the home's panels on a bare canvas widget, with no game behind them, and checks picture
 * names, line offsets and the order of children. The last test opens the whole home through the
 * fixture, to see that the arrow on the quest board follows the first-visit flag.
 */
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
    home_layout::BuildPanels(root, {}, {});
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
    home_layout::BuildPanels(root, {}, {});
    Widget& win = root.Child("MaidPanel/Window");
    // The place among the children stands for the drawing order, later ones on top. A missing
    // MaidImage or MaidName gives -1 and fails, as no index is below that.
    EXPECT_LT(IndexOf(win, "Bubble"), IndexOf(win, "MaidImage"));
    EXPECT_LT(IndexOf(win, "Bubble"), IndexOf(win, "MaidName"));
}

}  // namespace

#include "tests/shell/home/HomeFixture.h"

namespace {

TEST(HomeFirstVisit, AnArrowPointsAtTheQuestBoard) {
    HomeFixture first;
    first.game.Data().HelpFlg = "[Home][Quest]";
    first.Open();
    Widget& arrow = first.W("Button2/QuestPointer");
    EXPECT_TRUE(arrow.ShownInTree());
    EXPECT_EQ(arrow.sprite, "Icon/ArrowB");
    EXPECT_TRUE(first.W("HelpPanel").shown) << "with the help";

    HomeFixture later;  // no first-visit flag left
    later.Open();
    EXPECT_FALSE(later.W("Button2/QuestPointer").shown);
}

}  // namespace

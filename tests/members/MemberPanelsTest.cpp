// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/Palette.h"
#include "members/MemberPanels.h"
#include "platform/MemoryStores.h"

// The special move and skill lines under a member's card (bar and roster).
namespace {

struct CardWindow {
    explicit CardWindow(Widget& root) : win(root.AddPanel("Window")), card(MemberPanels::AddCard(win)) {}
    Widget& win;
    kit::MemberCard card;
};

TEST(MemberPanelsSkillLines, NameLinesAndDescriptionsStepDownThePanel) {
    Widget root("Canvas", WidgetKind::Panel);
    const CardWindow built(root);
    Widget& win = built.win;
    MemberPanels::AddSkillLines(
        win, built.card,
        {.jobTop = -422, .skillTop = -516, .pitch = 90, .lineHeight = 34, .jobTextHeight = 52, .skillTextHeight = 52});
    struct Case {
        const char* name;
        float left, bottom, right, top;
    };
    const Case cases[] = {
        {"JobSkill", 28, -456, -16, -422},   {"JobSkillText", 44, -510, -20, -458}, {"Skill1", 28, -550, -16, -516},
        {"Skill1Text", 44, -604, -20, -552}, {"Skill2", 28, -640, -16, -606},       {"Skill3Text", 44, -784, -20, -732},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Widget& w = win.Child(c.name);
        EXPECT_EQ(w.offsetMin.x, c.left);
        EXPECT_EQ(w.offsetMin.y, c.bottom);
        EXPECT_EQ(w.offsetMax.x, c.right);
        EXPECT_EQ(w.offsetMax.y, c.top);
    }
    EXPECT_EQ(win.Child("Skill2").color, palette::kGold);
    EXPECT_EQ(win.Child("JobSkill").color, palette::kGold);
    EXPECT_EQ(win.Child("Skill2Text").valign, VAlign::Top);
}

TEST(MemberPanelsSkillLines, FilledInTheGamesLanguage) {
    Widget root("Canvas", WidgetKind::Panel);
    const CardWindow built(root);
    Widget& win = built.win;
    const MemberPanels::SkillTexts lines = MemberPanels::AddSkillLines(
        win, built.card,
        {.jobTop = -388, .skillTop = -490, .pitch = 100, .lineHeight = 36, .jobTextHeight = 56, .skillTextHeight = 58});
    MemorySaveStore store;
    DataStorage d(store);
    d.language = "English";
    lines.Fill(d, 0, {1, 0, 44});
    EXPECT_EQ(win.Child("JobSkillText").text, "Attack with ATK + (Guild member x 5%).");
    EXPECT_EQ(win.Child("Skill1Text").text, "HP will increase.");
    EXPECT_EQ(win.Child("Skill2Text").text, "");
    EXPECT_EQ(win.Child("Skill3Text").text, "When you defeat a monster, the number of items that can be obtained increases.");
    d.language = "Japanese";
    lines.Fill(d, 2, {36, 0, 0});
    EXPECT_EQ(win.Child("JobSkill").text.rfind("必殺技：", 0), 0u);
    EXPECT_EQ(win.Child("Skill1Text").text, "HPが０になった時、一定確率でHP１になる。");
    d.language = "English";
    lines.Fill(d, 2, {0, 0, 0});
    EXPECT_EQ(win.Child("JobSkill").text, "Special move : Shield defense");
}

TEST(MemberPanelsPortraitMessage, PortraitOnTopMessageBelowWithinTheMargin) {
    Widget root("Canvas", WidgetKind::Panel);
    Widget& win = root.AddPanel("Window");
    MemberPanels::AddPortraitMessage(win, 28, 24);
    const Widget& image = win.Child("Image");
    // The picture is 200 high, and the message starts 10 below its lower edge, at -240.
    EXPECT_EQ(image.offsetMin.y, -230);
    EXPECT_EQ(image.offsetMax.y, -30);
    const Widget& text = win.Child("Text");
    EXPECT_EQ(text.fontSize, 28);
    EXPECT_EQ(text.offsetMin.x, 24);
    EXPECT_EQ(text.offsetMax.x, -24);
    EXPECT_EQ(text.offsetMin.y, 120);
    EXPECT_EQ(text.offsetMax.y, -240);
}

}  // namespace

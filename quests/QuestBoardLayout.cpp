// SPDX-License-Identifier: MIT
#include "quests/QuestBoardLayout.h"

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/ProgressBar.h"
#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"

namespace QuestBoardLayout {
namespace {

using palette::kGold;
using palette::kParchment;
using palette::kWood;

Widget& LeftText(Widget& parent, const std::string& name, int size, Color color) {
    Widget& t = parent.AddText(name, "", size).Align(TextAlign::Left).WithColor(color);
    return t;
}

Widget& AddFood(Widget& parent, float right, float bottom, float top, int size) {
    parent.AddImage("FoodIcon", "Icon/food1").Anchors(1, 1, 1, 1).Offsets(right - 150, bottom, right - 150 + (top - bottom), top);
    Widget& food = parent.AddText("FoodCnt", "", size).Anchors(1, 1, 1, 1).Offsets(right - 150 + (top - bottom) + 4, bottom, right, top);
    food.align = TextAlign::Left;
    return food;
}

}  // namespace

void BuildBoard(Widget& content) {
    Widget& boss = content.AddButton("ButtonBoss").Anchors(0, 1, 1, 1).Offsets(12, -kBossButtonHeight, -12, -8);
    boss.look = Look::Card;
    boss.color = palette::kRibbon;
    boss.AddImage("Picture", "Icon/btn_boss").Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -48, 106, 48);
    boss.AddText("Name", "", 30).Anchors(0, 0.5f, 1, 1).Offsets(120, 0, -12, -6).Align(TextAlign::Left).WithColor(kGold).bold = true;
    boss.AddText("Join", "", 24).Anchors(0, 0, 1, 0.5f).Offsets(120, 6, -12, 0).Align(TextAlign::Left);
    boss.shown = false;

    Widget& list = content.AddScroll("QuestList").Fill();
    kit::AddScrollBar(list);
    Widget& items = *list.Content();
    items.padding = 12;
    items.spacing = 10;
    for (const char* bonus : {"QuestNode50", "QuestNode51", "QuestNode52"}) AddQuestNode(items, bonus).shown = false;
}

Widget& AddQuestNode(Widget& list, const std::string& name) {
    Widget& node = list.AddButton(name);
    node.look = Look::Card;
    node.color = kParchment;
    node.preferredSize = kNodeHeight;
    Widget& info = node.AddButton("BtnInfo").Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -64, 138, 64);
    info.look = Look::Plain;
    const float x0 = 150;
    LeftText(node, "Name", 28, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -46, -12, -8).bold = true;
    LeftText(node, "Reward", 24, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -80, -160, -48);
    AddFood(node, -12, -80, -48, 24).color = colors::DarkText;
    LeftText(node, "Join", 24, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -114, -12, -82);
    kit::AddProgressBar(node).Anchors(0, 0, 1, 0).Offsets(x0, 10, -12, 46);
    return node;
}

void BuildSelectionPanel(Widget& root) {
    Widget& panel = root.AddPanel("ConfPanel").Anchors(0, layout::kBottomBar, 1, 1).Offsets(0, 0, 0, -layout::kStatusBarH);
    panel.look = Look::DarkWindow;
    panel.color = kWood;
    panel.shown = false;
    panel.AddImage("Picture").Anchors(0, 1, 0, 1).Offsets(16, -156, 156, -16);
    LeftText(panel, "Name", 30, kGold).Anchors(0, 1, 1, 1).Offsets(170, -64, -16, -16).bold = true;
    LeftText(panel, "Reward", 24, colors::White).Anchors(0, 1, 1, 1).Offsets(170, -108, -16, -70);
    AddFood(panel, -16, -150, -112, 24);
    panel.AddText("Title", "", 24).Anchors(0, 1, 1, 1).Offsets(16, -236, -16, -164);
    Widget& members = panel.AddScroll("MemberList").Anchors(0, 0, 1, 1).Offsets(10, 110, -10, -244);
    members.Content()->spacing = 6;
    kit::AddCloseButton(panel).Offsets(-150, 18, 150, 94);
}

Widget& AddSelectRow(Widget& memberList, const std::string& name) {
    Widget& row = memberList.AddPanel(name);
    row.color = colors::Clear;
    row.preferredSize = kSelectRowHeight;
    for (int i = 0; i < 4; ++i) {
        Widget& p = row.Add(std::make_unique<Widget>("Panel" + std::to_string(i + 1), WidgetKind::Button))
                        .Anchors(i * 0.25f, 0, (i + 1) * 0.25f, 1)
                        .Offsets(5, 4, -5, -4);
        kit::BuildMemberTile(p);
    }
    return row;
}

void BuildStatePanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "StatePanel", 600, 900);
    kit::BuildMemberCard(win);
    kit::AddCloseButton(win);
}

void BuildQuestInfoPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "QuestInfoPanel", 600, 800);
    win.AddText("Title", "", 32).Anchors(0, 1, 1, 1).Offsets(16, -70, -16, -14).WithColor(kGold).bold = true;
    win.AddImage("Picture").Anchors(0, 1, 0, 1).Offsets(20, -220, 150, -90);
    LeftText(win, "Name", 28, colors::White).Anchors(0, 1, 1, 1).Offsets(166, -134, -16, -90).bold = true;
    AddFood(win, -16, -180, -144, 24);
    kit::AddProgressBar(win).Anchors(0, 1, 1, 1).Offsets(166, -222, -20, -188);
    LeftText(win, "MonsterTitle", 26, kGold).Anchors(0, 1, 1, 1).Offsets(24, -280, -16, -240);
    for (int i = 0; i < 4; ++i) {
        float x = i % 2 == 0 ? 0 : 0.5f, top = -284 - 44 * (i / 2);
        LeftText(win, "Monster" + std::to_string(i + 1), 24, colors::White)
            .Anchors(x, 1, x + 0.5f, 1)
            .Offsets(36, top - 40, -8, top);
    }
    LeftText(win, "DropTitle", 26, kGold).Anchors(0, 1, 1, 1).Offsets(24, -424, -16, -384);
    for (int i = 0; i < 6; ++i) {
        float x = i % 2 == 0 ? 0 : 0.5f, top = -428 - 44 * (i / 2);
        LeftText(win, "Drop" + std::to_string(i + 1), 24, colors::White).Anchors(x, 1, x + 0.5f, 1).Offsets(36, top - 40, -8, top);
    }
    LeftText(win, "Reward", 26, colors::White).Anchors(0, 1, 1, 1).Offsets(24, -620, -16, -576);
    kit::AddCloseButton(win);
}

void BuildEventPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "EventPanel", 560, 420);
    win.AddText("MsgText", "", 28).Anchors(0, 0, 1, 1).Offsets(24, 120, -24, -24);
    kit::AddCloseButton(win);
}

void BuildHelpPanel(Widget& root) {
    Widget& win = layout::AddHelpModal(root, 600, 780).window;
    win.AddText("Title", "", 32).Anchors(0, 1, 1, 1).Offsets(16, -74, -16, -16).WithColor(kGold).bold = true;
    Widget& text = win.AddText("Text", "", 26).Anchors(0, 0, 1, 1).Offsets(28, 120, -28, -90);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    kit::AddCloseButton(win);
}

Widget& Window(Widget& root, const std::string& panelName) { return root.Child(panelName + "/Window"); }

}  // namespace QuestBoardLayout

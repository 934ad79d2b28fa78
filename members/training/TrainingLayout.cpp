#include "members/training/TrainingLayout.h"

#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"
#include "members/MemberPanels.h"

namespace TrainingLayout {
namespace {

using palette::kGold;
using palette::kParchment;
using MemberPanels::LeftText;




// "Required : " on the left, a picture and the price or count on the right.
void AddPriceRow(Widget& win, float top, const std::string& icon) {
    Widget& row = win.AddPanel("PriceRow").Anchors(0, 1, 1, 1).Offsets(24, top - 60, -24, top);
    row.look = Look::Plain;
    row.color = Color::Rgb255(0, 0, 0, 70);
    LeftText(row, "PriceText", 26, colors::White).Anchors(0, 0, 0.6f, 1).Offsets(14, 0, 0, 0);
    row.AddImage("Icon", icon).Anchors(0.6f, 0.5f, 0.6f, 0.5f).Offsets(0, -24, 48, 24);
    row.AddText("Price", "", 28).Anchors(0.6f, 0, 1, 1).Offsets(52, 0, -14, 0).Align(TextAlign::Right).bold = true;
}

// BtnYES and BtnNo side by side at the bottom of a window.
void AddYesNo(Widget& win) {
    win.AddButton("BtnYES", " ").Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 24, 0, 112);
    win.AddButton("BtnNo", " ").Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 24, 0, 112).look = Look::SecondaryButton;
}

void AddMenuRow(Widget& list, int menu) {
    Widget& row = list.AddButton("KunrenNode" + std::to_string(menu));
    row.look = Look::Card;
    row.color = kParchment;
    row.preferredSize = 140;
    LeftText(row, "Name", 30, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(24, -56, -24, -12).bold = true;
    Widget& info = LeftText(row, "Info", 22, colors::DarkText).Anchors(0, 0, 1, 1).Offsets(36, 10, -24, -60);
    info.valign = VAlign::Top;
}

}  // namespace

void BuildLists(Widget& content) {
    LeftText(content, "ListTitle", 26, kGold).Anchors(0, 1, 1, 1).Offsets(18, -60, -170, -6).bold = true;
    Widget& back = content.AddButton("BtnBack", " ").Anchors(1, 1, 1, 1).Offsets(-160, -62, -12, -6);
    back.look = Look::SecondaryButton;
    Widget& menu = content.AddPanel("MenuList").Anchors(0, 0, 1, 1).Offsets(10, 10, -10, -70);
    menu.color = colors::Clear;
    menu.layout = LayoutKind::Vertical;
    menu.spacing = 12;
    for (int m = 1; m <= kMenus; ++m) AddMenuRow(menu, m);
    Widget& members = content.AddScroll("MemberList").Anchors(0, 0, 1, 1).Offsets(6, 6, -6, -70);
    kit::AddScrollBar(members);
    members.Content()->padding = 6;
    members.Content()->spacing = 8;
}

Widget& BuildLevelUpPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "LevelUpPanel", 600, 880);
    MemberPanels::AddTitle(win);
    MemberPanels::AddCard(win);
    for (int i = 0; i < 3; ++i) {
        const float top = -390 - 40.f * i;
        win.Child("Skill" + std::to_string(i + 1)).Anchors(0, 1, 1, 1).Offsets(28, top - 36, -16, top);
    }
    LeftText(win, "Exp", 28, kGold).Anchors(0, 1, 1, 1).Offsets(28, -560, -16, -516).bold = true;
    AddPriceRow(win, -580, "Icon/money");
    AddYesNo(win);
    return win;
}

Widget& BuildSkillPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "SkillPanel", 600, 920);
    MemberPanels::AddTitle(win);
    Widget& name = LeftText(win, "Name", 28, colors::White).Anchors(0, 1, 1, 1).Offsets(28, -118, -16, -80);
    name.bold = true;
    name.wrap = false;  // a long name shrinks on its line
    Widget& potion = win.AddPanel("Potion").Anchors(0, 1, 1, 1).Offsets(24, -184, -24, -126);
    potion.look = Look::Plain;
    potion.color = Color::Rgb255(0, 0, 0, 70);
    LeftText(potion, "ItemName", 24, colors::White).Anchors(0, 0, 0.72f, 1).Offsets(12, 0, 0, 0);
    potion.AddImage("Item").Anchors(0.72f, 0.5f, 0.72f, 0.5f).Offsets(0, -26, 52, 26);
    potion.AddText("ItemCnt", "", 28).Anchors(0.72f, 0, 1, 1).Offsets(56, 0, -12, 0).Align(TextAlign::Right).bold = true;
    for (int i = 1; i <= 3; ++i) {
        const float top = -196 - 196.f * (i - 1);
        Widget& slot = win.AddButton("BtnSkill" + std::to_string(i)).Anchors(0, 1, 1, 1).Offsets(20, top - 184, -20, top);
        slot.look = Look::Card;
        slot.color = kParchment;
        LeftText(slot, "Title", 22, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(18, -40, -18, -8);
        LeftText(slot, "Name", 28, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(18, -80, -18, -42).bold = true;
        Widget& info = LeftText(slot, "Info", 22, colors::DarkText).Anchors(0, 0, 1, 1).Offsets(30, 10, -18, -86);
        info.valign = VAlign::Top;
    }
    return win;
}

Widget& BuildSkillConfPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "SkillConfPanel", 580, 580);
    MemberPanels::AddTitle(win);
    LeftText(win, "Title", 26, colors::White).Anchors(0, 1, 1, 1).Offsets(28, -118, -16, -80);
    LeftText(win, "SkillName", 30, kGold).Anchors(0, 1, 1, 1).Offsets(28, -164, -16, -122).bold = true;
    Widget& info = LeftText(win, "SkillInfo", 22, colors::White).Anchors(0, 1, 1, 1).Offsets(40, -236, -20, -168);
    info.valign = VAlign::Top;
    LeftText(win, "SkillEffect", 24, colors::White).Anchors(0, 1, 1, 1).Offsets(28, -282, -16, -244);
    AddPriceRow(win, -300, "");
    AddYesNo(win);
    return win;
}

Widget& BuildRankConfPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "RankConfPanel", 560, 600);
    MemberPanels::AddTitle(win);
    win.AddImage("Rank").Anchors(0.5f, 1, 0.5f, 1).Offsets(-60, -206, 60, -86);
    Widget& name = win.AddText("Name", "", 28).Anchors(0, 1, 1, 1).Offsets(20, -254, -20, -214);
    name.bold = true;
    name.wrap = false;
    win.AddText("RateText", "", 26).Anchors(0, 1, 1, 1).Offsets(20, -300, -20, -262);
    AddPriceRow(win, -320, "Item/012");
    AddYesNo(win);
    return win;
}

Widget& BuildResultPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "ResultPanel", 520, 480);
    win.AddText("MsgTitle", "", 40).Anchors(0, 1, 1, 1).Offsets(16, -84, -16, -18).bold = true;
    win.AddImage("Rank").Anchors(0.5f, 1, 0.5f, 1).Offsets(-60, -216, 60, -96);
    win.AddText("Name", "", 28).Anchors(0, 1, 1, 1).Offsets(20, -270, -20, -226).wrap = false;
    return win;
}

}  // namespace TrainingLayout

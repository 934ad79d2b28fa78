/*
 * Lays out the candidate list and the bar's pop-up windows. BuildList puts three cards from
 * AddCandidateNode above a renewal button, while the window builders each add a modal window under
 * the given root and return it. Anchors are fractions of the parent and offsets are distances from
 * them, in the order left, bottom, right, top, with y growing upwards. AddCostPanel instead
 * extends a window that already has a MsgText child.
 */
#include "members/bar/BarLayout.h"

#include "kit/ScreenFrame.h"
#include "members/MemberPanels.h"

namespace BarLayout {
namespace {

using palette::kGold;
using palette::kParchment;
using MemberPanels::LeftText;




// The name and job lines stop 124 short of the right edge because the equipment icons start at
// 118; the skill lines lie below the icons and run on to 12.
void AddCandidateNode(Widget& list, int slot) {
    Widget& node = list.AddButton("CharaNode" + std::to_string(slot));
    node.look = Look::Card;
    node.color = kParchment;
    node.preferredSize = kNodeHeight;
    node.AddImage("Image").Anchors(0, 0.5f, 0, 0.5f).Offsets(12, -76, 164, 76);
    node.AddImage("Rank").Anchors(0, 1, 0, 1).Offsets(4, -58, 58, -4);
    const float x0 = 178;
    Widget& name = LeftText(node, "Name", 26, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -46, -124, -8);
    name.bold = true;
    name.wrap = false;  // a long name shrinks on its line
    LeftText(node, "Job", 24, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -80, -124, -48);
    for (int i = 0; i < 3; ++i) {
        // Tops fall at -84, -120 and -156, so the third line ends at -190, inside the 200 of
        // kNodeHeight.
        const float top = -84 - 36.f * i;
        LeftText(node, "Skill" + std::to_string(i + 1), 22, colors::DarkText)
            .Anchors(0, 1, 1, 1)
            .Offsets(x0, top - 34, -12, top);
    }
    node.AddImage("Equip1").Anchors(1, 1, 1, 1).Offsets(-118, -66, -66, -14);
    node.AddImage("Equip2").Anchors(1, 1, 1, 1).Offsets(-62, -66, -10, -14);
}

}  // namespace

void BuildList(Widget& content) {
    LeftText(content, "ListTitle", 28, kGold).Anchors(0, 1, 1, 1).Offsets(18, -52, -18, -6).bold = true;
    // The bottom inset of 122 clears the renewal button, which reaches up to 110. Three nodes and
    // two gaps need 3 * 200 + 2 * 8 = 616 in height.
    Widget& list = content.AddPanel("MemberList").Anchors(0, 0, 1, 1).Offsets(10, 122, -10, -58);
    list.color = colors::Clear;
    list.layout = LayoutKind::Vertical;
    list.spacing = 8;
    for (int slot = 1; slot <= 3; ++slot) AddCandidateNode(list, slot);
    Widget& reload = content.AddButton("BtnReload").Anchors(0.5f, 0, 0.5f, 0).Offsets(-190, 14, 190, 110);
    reload.AddText("Text", "", 28).Anchors(0, 0.45f, 1, 1).Offsets(6, 0, -6, -6).bold = true;
    reload.AddText("ReTimeText", "", 26).Anchors(0, 0, 1, 0.5f).Offsets(6, 6, -6, 0).WithColor(kGold);
}

Widget& BuildConfPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "ConfPanel", 600, 960);
    MemberPanels::AddTitle(win);
    MemberPanels::AddCard(win);
    // These children are looked up by name, so the card has to be built before this point.
    win.Child("Level").shown = false;  // a candidate has no level yet
    win.Child("Tensei").shown = false;
    win.Child("Weapon").offsetMin.y = -160;  // the equipment takes the level's place
    win.Child("Weapon").offsetMax.y = -104;
    win.Child("Armor").offsetMin.y = -160;
    win.Child("Armor").offsetMax.y = -104;
    // The heights fit the spacing: 36 + 58 = 94 of the pitch of 100, and 36 + 56 = 92 of the 102
    // between jobTop and skillTop.
    MemberPanels::AddSkillLines(
        win, {.jobTop = -388, .skillTop = -490, .pitch = 100, .lineHeight = 36, .jobTextHeight = 56, .skillTextHeight = 58});
    // Both buttons are anchored to the window's middle and held back by 8, which leaves a gap of
    // 16 between them.
    Widget& yes = win.AddButton("BtnYes").Anchors(0.05f, 0, 0.5f, 0).Offsets(0, 24, -8, 134);
    yes.AddText("Text", "", 28).Anchors(0, 0.5f, 1, 1).Offsets(6, 0, -6, -6).bold = true;
    Widget& pricePanel = yes.AddPanel("PricePanel").Anchors(0, 0, 1, 0.5f).Offsets(14, 10, -14, -2);
    pricePanel.look = Look::Card;
    pricePanel.color = kParchment;
    pricePanel.AddImage("Icon", "Icon/money").Anchors(0, 0.5f, 0, 0.5f).Offsets(6, -18, 42, 18);
    pricePanel.AddText("Price", "", 26).Anchors(0, 0, 1, 1).Offsets(44, 0, -10, 0).Align(TextAlign::Right).bold = true;
    Widget& no = win.AddButton("BtnNo", " ").Anchors(0.5f, 0, 0.95f, 0).Offsets(8, 24, 0, 134);
    no.look = Look::SecondaryButton;
    return win;
}

Widget& BuildEndPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "EndPanel", 540, 560);
    MemberPanels::AddPortraitMessage(win, 30, 20);
    return win;
}

Widget& BuildChangePanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "ChangePanel", 540, 380);
    win.AddText("MsgText", "", 30).Anchors(0, 0, 1, 1).Offsets(20, 120, -20, -24);
    return win;
}

Widget& BuildHelpPanel(Widget& root) {
    Widget& win = layout::AddModalWindow(root, "HelpPanel", 600, 820);
    MemberPanels::AddTitle(win, "Title");
    Widget& text = win.AddText("Text", "", 26).Anchors(0, 0, 1, 1).Offsets(28, 120, -28, -90);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    return win;
}

void AddCostPanel(Widget& win) {
    // The message's lower edge moves up to 210, which is 14 above the top of the cost panel at
    // 196.
    win.Child("MsgText").Anchors(0, 0, 1, 1).Offsets(20, 210, -20, -80);
    Widget& cost = win.AddPanel("CostPanel").Anchors(0.5f, 0, 0.5f, 0).Offsets(-200, 132, 200, 196);
    cost.look = Look::Plain;
    cost.color = Color::Rgb255(0, 0, 0, 70);
    LeftText(cost, "Text", 26, colors::White).Anchors(0, 0, 0.62f, 1).Offsets(14, 0, 0, 0);
    // Icon and number both hang on the line at 62 % of the width; the number starts 4 after the
    // icon, which is 44 wide.
    cost.AddImage("Icon", "Icon/mana").Anchors(0.62f, 0.5f, 0.62f, 0.5f).Offsets(0, -22, 44, 22);
    cost.AddText("CostMana", "", 28).Anchors(0.62f, 0, 1, 1).Offsets(48, 0, -14, 0).Align(TextAlign::Right).bold = true;
}

}  // namespace BarLayout

// SPDX-License-Identifier: MIT
#include "members/bar/BarLayout.h"

#include "kit/LabelledButton.h"
#include "kit/ScreenFrame.h"
#include "members/MemberPanels.h"

namespace BarLayout {
namespace {

using MemberPanels::LeftText;
using palette::kGold;
using palette::kParchment;

CandidateNode AddCandidateNode(Widget& list, int slot) {
    Widget& node = list.AddButton("CharaNode" + std::to_string(slot));
    node.look = Look::Card;
    node.color = kParchment;
    node.preferredSize = kNodeHeight;
    Widget& image = node.AddImage("Image").Anchors(0, 0.5f, 0, 0.5f).Offsets(12, -76, 164, 76);
    Widget& rank = node.AddImage("Rank").Anchors(0, 1, 0, 1).Offsets(4, -58, 58, -4);
    const float x0 = 178;
    Widget& name = LeftText(node, "Name", 26, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -46, -124, -8);
    name.bold = true;
    name.wrap = false;  // a long name shrinks on its line
    Widget& job = LeftText(node, "Job", 24, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -80, -124, -48);
    Widget* skills[3];
    for (int i = 0; i < 3; ++i) {
        const float top = -84 - 36.f * i;
        skills[i] = &LeftText(node, "Skill" + std::to_string(i + 1), 22, colors::DarkText)
                         .Anchors(0, 1, 1, 1)
                         .Offsets(x0, top - 34, -12, top);
    }
    Widget& weapon = node.AddImage("Equip1").Anchors(1, 1, 1, 1).Offsets(-118, -66, -66, -14);
    Widget& armor = node.AddImage("Equip2").Anchors(1, 1, 1, 1).Offsets(-62, -66, -10, -14);
    return {node, image, rank, name, job, {skills[0], skills[1], skills[2]}, weapon, armor};
}

}  // namespace

List BuildList(Widget& content) {
    Widget& title = LeftText(content, "ListTitle", 28, kGold).Anchors(0, 1, 1, 1).Offsets(18, -52, -18, -6);
    title.bold = true;
    Widget& list = content.AddPanel("MemberList").Anchors(0, 0, 1, 1).Offsets(10, 122, -10, -58);
    list.color = colors::Clear;
    list.layout = LayoutKind::Vertical;
    list.spacing = 8;
    const CandidateNode n1 = AddCandidateNode(list, 1), n2 = AddCandidateNode(list, 2), n3 = AddCandidateNode(list, 3);
    Widget& reload = content.AddButton("BtnReload").Anchors(0.5f, 0, 0.5f, 0).Offsets(-190, 14, 190, 110);
    Widget& text = reload.AddText("Text", "", 28).Anchors(0, 0.45f, 1, 1).Offsets(6, 0, -6, -6);
    text.bold = true;
    Widget& countdown = reload.AddText("ReTimeText", "", 26).Anchors(0, 0, 1, 0.5f).Offsets(6, 6, -6, 0).WithColor(kGold);
    return {title, {n1, n2, n3}, reload, text, countdown};
}

ConfPanel BuildConfPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "ConfPanel", 600, 960);
    Widget& win = modal.window;
    Widget& title = MemberPanels::AddTitle(win);
    const kit::MemberCard card = MemberPanels::AddCard(win);
    card.level.shown = false;  // a candidate has no level yet
    card.tensei.shown = false;
    for (Widget* equipment : {&card.weapon, &card.armor}) {
        equipment->offsetMin.y = -160;  // the equipment takes the level's place
        equipment->offsetMax.y = -104;
    }
    const MemberPanels::SkillTexts skills = MemberPanels::AddSkillLines(
        win, card,
        {.jobTop = -388, .skillTop = -490, .pitch = 100, .lineHeight = 36, .jobTextHeight = 56, .skillTextHeight = 58});
    Widget& yes = win.AddButton("BtnYes").Anchors(0.05f, 0, 0.5f, 0).Offsets(0, 24, -8, 134);
    Widget& yesText = yes.AddText("Text", "", 28).Anchors(0, 0.5f, 1, 1).Offsets(6, 0, -6, -6);
    yesText.bold = true;
    Widget& pricePanel = yes.AddPanel("PricePanel").Anchors(0, 0, 1, 0.5f).Offsets(14, 10, -14, -2);
    pricePanel.look = Look::Card;
    pricePanel.color = kParchment;
    pricePanel.AddImage("Icon", "Icon/money").Anchors(0, 0.5f, 0, 0.5f).Offsets(6, -18, 42, 18);
    Widget& price = pricePanel.AddText("Price", "", 26).Anchors(0, 0, 1, 1).Offsets(44, 0, -10, 0).Align(TextAlign::Right);
    price.bold = true;
    const kit::LabelledButton no = kit::AddLabelledButton(win, "BtnNo", " ");
    no.button.Anchors(0.5f, 0, 0.95f, 0).Offsets(8, 24, 0, 134);
    no.button.look = Look::SecondaryButton;
    return {modal, title, card, skills, yes, yesText, price, no.button, no.text};
}

EndPanel BuildEndPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "EndPanel", 540, 560);
    return {modal, MemberPanels::AddPortraitMessage(modal.window, 30, 20)};
}

ChangePanel BuildChangePanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "ChangePanel", 540, 380);
    return {modal, modal.window.AddText("MsgText", "", 30).Anchors(0, 0, 1, 1).Offsets(20, 120, -20, -24)};
}

HelpPanel BuildHelpPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddHelpModal(root, 600, layout::kHelpMaxH);
    Widget& title = MemberPanels::AddTitle(modal.window, "Title");
    Widget& text = modal.window.AddText("Text", "", 26).Anchors(0, 0, 1, 1).Offsets(28, 120, -28, -90);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    return {modal, title, text};
}

ReloadPanel AddCostPanel(const kit::ConfirmDialog& reload) {
    reload.message.Anchors(0, 0, 1, 1).Offsets(20, 210, -20, -80);
    Widget& cost = reload.window.AddPanel("CostPanel").Anchors(0.5f, 0, 0.5f, 0).Offsets(-200, 132, 200, 196);
    cost.look = Look::Plain;
    cost.color = Color::Rgb255(0, 0, 0, 70);
    Widget& label = LeftText(cost, "Text", 26, colors::White).Anchors(0, 0, 0.62f, 1).Offsets(14, 0, 0, 0);
    cost.AddImage("Icon", "Icon/mana").Anchors(0.62f, 0.5f, 0.62f, 0.5f).Offsets(0, -22, 44, 22);
    Widget& mana = cost.AddText("CostMana", "", 28).Anchors(0.62f, 0, 1, 1).Offsets(48, 0, -14, 0).Align(TextAlign::Right);
    mana.bold = true;
    return {reload, cost, label, mana};
}

}  // namespace BarLayout

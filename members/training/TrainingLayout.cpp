// SPDX-License-Identifier: MIT
#include "members/training/TrainingLayout.h"

#include "kit/LabelledButton.h"
#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"
#include "members/MemberPanels.h"

namespace TrainingLayout {
namespace {

using MemberPanels::LeftText;
using palette::kGold;
using palette::kParchment;

PriceRow AddPriceRow(Widget& win, float top, const std::string& icon) {
    Widget& row = win.AddPanel("PriceRow").Anchors(0, 1, 1, 1).Offsets(24, top - 60, -24, top);
    row.look = Look::Plain;
    row.color = Color::Rgb255(0, 0, 0, 70);
    Widget& label = LeftText(row, "PriceText", 26, colors::White).Anchors(0, 0, 0.6f, 1).Offsets(14, 0, 0, 0);
    Widget& picture = row.AddImage("Icon", icon).Anchors(0.6f, 0.5f, 0.6f, 0.5f).Offsets(0, -24, 48, 24);
    Widget& price = row.AddText("Price", "", 28).Anchors(0.6f, 0, 1, 1).Offsets(52, 0, -14, 0).Align(TextAlign::Right);
    price.bold = true;
    return {label, picture, price};
}

YesNo AddYesNo(Widget& win) {
    const kit::LabelledButton yes = kit::AddLabelledButton(win, "BtnYES", " ");
    yes.button.Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 24, 0, 112);
    const kit::LabelledButton no = kit::AddLabelledButton(win, "BtnNo", " ");
    no.button.Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 24, 0, 112);
    no.button.look = Look::SecondaryButton;
    return {yes.button, yes.text, no.button, no.text};
}

MenuRow AddMenuRow(Widget& list, int menu) {
    Widget& row = list.AddButton("KunrenNode" + std::to_string(menu));
    row.look = Look::Card;
    row.color = kParchment;
    row.preferredSize = 140;
    Widget& name = LeftText(row, "Name", 30, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(24, -56, -24, -12);
    name.bold = true;
    Widget& info = LeftText(row, "Info", 22, colors::DarkText).Anchors(0, 0, 1, 1).Offsets(36, 10, -24, -60);
    info.valign = VAlign::Top;
    return {row, name, info};
}

}  // namespace

Lists BuildLists(Widget& content) {
    Widget& title = LeftText(content, "ListTitle", 26, kGold).Anchors(0, 1, 1, 1).Offsets(18, -60, -170, -6);
    title.bold = true;
    const kit::LabelledButton back = kit::AddLabelledButton(content, "BtnBack", " ");
    back.button.Anchors(1, 1, 1, 1).Offsets(-160, -62, -12, -6);
    back.button.look = Look::SecondaryButton;
    Widget& menu = content.AddPanel("MenuList").Anchors(0, 0, 1, 1).Offsets(10, 10, -10, -70);
    menu.color = colors::Clear;
    menu.layout = LayoutKind::Vertical;
    menu.spacing = 12;
    const MenuRow r1 = AddMenuRow(menu, 1), r2 = AddMenuRow(menu, 2), r3 = AddMenuRow(menu, 3), r4 = AddMenuRow(menu, 4);
    Widget& members = content.AddScroll("MemberList").Anchors(0, 0, 1, 1).Offsets(6, 6, -6, -70);
    kit::AddScrollBar(members);
    members.Content()->padding = 6;
    members.Content()->spacing = 8;
    return {title, back.button, back.text, menu, {r1, r2, r3, r4}, members};
}

LevelUpPanel BuildLevelUpPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "LevelUpPanel", 600, 880);
    Widget& win = modal.window;
    Widget& title = MemberPanels::AddTitle(win);
    const kit::MemberCard card = MemberPanels::AddCard(win);
    for (int i = 0; i < 3; ++i) {
        const float top = -390 - 40.f * i;
        card.skills[i]->Anchors(0, 1, 1, 1).Offsets(28, top - 36, -16, top);
    }
    Widget& exp = LeftText(win, "Exp", 28, kGold).Anchors(0, 1, 1, 1).Offsets(28, -560, -16, -516);
    exp.bold = true;
    const PriceRow price = AddPriceRow(win, -580, "Icon/money");
    return {modal, title, card, exp, price, AddYesNo(win)};
}

SkillPanel BuildSkillPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "SkillPanel", 600, 920);
    Widget& win = modal.window;
    Widget& title = MemberPanels::AddTitle(win);
    Widget& name = LeftText(win, "Name", 28, colors::White).Anchors(0, 1, 1, 1).Offsets(28, -118, -16, -80);
    name.bold = true;
    name.wrap = false;  // a long name shrinks on its line
    Widget& potion = win.AddPanel("Potion").Anchors(0, 1, 1, 1).Offsets(24, -184, -24, -126);
    potion.look = Look::Plain;
    potion.color = Color::Rgb255(0, 0, 0, 70);
    Widget& itemName = LeftText(potion, "ItemName", 24, colors::White).Anchors(0, 0, 0.72f, 1).Offsets(12, 0, 0, 0);
    Widget& item = potion.AddImage("Item").Anchors(0.72f, 0.5f, 0.72f, 0.5f).Offsets(0, -26, 52, 26);
    Widget& itemCount = potion.AddText("ItemCnt", "", 28).Anchors(0.72f, 0, 1, 1).Offsets(56, 0, -12, 0).Align(TextAlign::Right);
    itemCount.bold = true;
    auto addSlot = [&win](int i) -> SkillSlot {
        const float top = -196 - 196.f * (i - 1);
        Widget& slot = win.AddButton("BtnSkill" + std::to_string(i)).Anchors(0, 1, 1, 1).Offsets(20, top - 184, -20, top);
        slot.look = Look::Card;
        slot.color = kParchment;
        Widget& slotTitle = LeftText(slot, "Title", 22, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(18, -40, -18, -8);
        Widget& slotName = LeftText(slot, "Name", 28, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(18, -80, -18, -42);
        slotName.bold = true;
        Widget& info = LeftText(slot, "Info", 22, colors::DarkText).Anchors(0, 0, 1, 1).Offsets(30, 10, -18, -86);
        info.valign = VAlign::Top;
        return {slot, slotTitle, slotName, info};
    };
    const SkillSlot s1 = addSlot(1), s2 = addSlot(2), s3 = addSlot(3);
    return {modal, title, name, itemName, item, itemCount, {s1, s2, s3}};
}

SkillConfPanel BuildSkillConfPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "SkillConfPanel", 580, 580);
    Widget& win = modal.window;
    Widget& title = MemberPanels::AddTitle(win);
    Widget& current = LeftText(win, "Title", 26, colors::White).Anchors(0, 1, 1, 1).Offsets(28, -118, -16, -80);
    Widget& skillName = LeftText(win, "SkillName", 30, kGold).Anchors(0, 1, 1, 1).Offsets(28, -164, -16, -122);
    skillName.bold = true;
    Widget& info = LeftText(win, "SkillInfo", 22, colors::White).Anchors(0, 1, 1, 1).Offsets(40, -236, -20, -168);
    info.valign = VAlign::Top;
    Widget& effect = LeftText(win, "SkillEffect", 24, colors::White).Anchors(0, 1, 1, 1).Offsets(28, -282, -16, -244);
    const PriceRow price = AddPriceRow(win, -300, "");
    return {modal, title, current, skillName, info, effect, price, AddYesNo(win)};
}

RankConfPanel BuildRankConfPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "RankConfPanel", 560, 600);
    Widget& win = modal.window;
    Widget& title = MemberPanels::AddTitle(win);
    Widget& rank = win.AddImage("Rank").Anchors(0.5f, 1, 0.5f, 1).Offsets(-60, -206, 60, -86);
    Widget& name = win.AddText("Name", "", 28).Anchors(0, 1, 1, 1).Offsets(20, -254, -20, -214);
    name.bold = true;
    name.wrap = false;
    Widget& rate = win.AddText("RateText", "", 26).Anchors(0, 1, 1, 1).Offsets(20, -300, -20, -262);
    const PriceRow price = AddPriceRow(win, -320, "Item/012");
    return {modal, title, rank, name, rate, price, AddYesNo(win)};
}

ResultPanel BuildResultPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "ResultPanel", 520, 480);
    Widget& win = modal.window;
    Widget& title = win.AddText("MsgTitle", "", 40).Anchors(0, 1, 1, 1).Offsets(16, -84, -16, -18);
    title.bold = true;
    Widget& rank = win.AddImage("Rank").Anchors(0.5f, 1, 0.5f, 1).Offsets(-60, -216, 60, -96);
    Widget& name = win.AddText("Name", "", 28).Anchors(0, 1, 1, 1).Offsets(20, -270, -20, -226);
    name.wrap = false;
    return {modal, title, rank, name};
}

}  // namespace TrainingLayout

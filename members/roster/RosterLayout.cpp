// SPDX-License-Identifier: MIT
#include "members/roster/RosterLayout.h"

#include <memory>

#include "kit/LabelledButton.h"
#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"
#include "members/MemberPanels.h"

namespace RosterLayout {
namespace {

using MemberPanels::LeftText;
using palette::kGold;

}  // namespace

List BuildList(Widget& content) {
    Widget& title = LeftText(content, "ListTitle", 22, kGold).Anchors(0, 1, 0.64f, 1).Offsets(16, -72, 0, -6);
    title.bold = true;
    // Two lines of its own ("Dormitory Lv10" / "Room status(15/30)"), never wrapped further.
    Widget& room = content.AddText("RoomText", "", 20).Anchors(0.64f, 1, 1, 1).Offsets(0, -72, -16, -6);
    room.align = TextAlign::Right;
    room.wrap = false;
    Widget& list = content.AddScroll("MemberList").Anchors(0, 0, 1, 1).Offsets(kListMargin, 6, -kListMargin, -78);
    kit::AddScrollBar(list);
    list.Content()->padding = 6;
    list.Content()->spacing = 8;
    Widget& up = content.AddButton("BtnSortUP").Anchors(1, 0.5f, 1, 0.5f).Offsets(-kSortColumn + 6, 12, -8, 104);
    up.sprite = "Icon/ArrowT";
    Widget& down = content.AddButton("BtnSortDown").Anchors(1, 0.5f, 1, 0.5f).Offsets(-kSortColumn + 6, -104, -8, -12);
    down.sprite = "Icon/ArrowB";
    return {title, room, list, up, down};
}

ConfPanel BuildConfPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "ConfPanel", 600, 960);
    Widget& win = modal.window;
    Widget& title = MemberPanels::AddTitle(win);
    const kit::MemberCard card = MemberPanels::AddCard(win);
    Widget& exp = LeftText(win, "Exp", 26, colors::White).Anchors(0, 1, 1, 1).Offsets(28, -414, -16, -380);
    const MemberPanels::SkillTexts skills = MemberPanels::AddSkillLines(
        win, card, {.jobTop = -422, .skillTop = -516, .pitch = 90, .lineHeight = 34, .jobTextHeight = 52, .skillTextHeight = 52});
    const kit::LabelledButton brk = kit::AddLabelledButton(win, "BtnBreak", " ", 24);
    brk.button.Anchors(0.04f, 0, 0.34f, 0).Offsets(0, 24, -4, 120);
    brk.button.color = Color::Rgb255(160, 52, 36);
    const kit::LabelledButton name = kit::AddLabelledButton(win, "BtnName", " ", 24);
    name.button.Anchors(0.35f, 0, 0.65f, 0).Offsets(2, 24, -2, 120);
    Widget& close = kit::AddLabelledButton(win, "BtnClose", " ", 24).button.Anchors(0.66f, 0, 0.96f, 0).Offsets(4, 24, 0, 120);
    close.look = Look::SecondaryButton;
    return {modal, title, card, exp, skills, brk.button, brk.text, name.button, name.text, close};
}

InputPanel BuildInputPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "InputPanel", 580, 520);
    Widget& win = modal.window;
    Widget& title = win.AddText("Title", "", 30).Anchors(0, 1, 1, 1).Offsets(20, -76, -20, -20).WithColor(kGold);
    title.bold = true;
    Widget& field = win.Add(std::make_unique<Widget>("NameInput", WidgetKind::InputField));
    field.Anchors(0, 1, 1, 1).Offsets(40, -170, -40, -92);
    field.fontSize = 30;
    Widget& note = win.AddText("Note", "", 22).Anchors(0, 1, 1, 1).Offsets(20, -240, -20, -176);
    Widget& error = win.AddText("ErrorText", "", 26).Anchors(0, 1, 1, 1).Offsets(20, -300, -20, -246).WithColor(colors::Red);
    error.bold = true;
    const kit::LabelledButton ok = kit::AddLabelledButton(win, "BtnInputName", " ");
    ok.button.Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 28, 0, 112);
    Widget& close = win.AddButton("BtnInputClose", " ").Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 28, 0, 112);
    close.look = Look::SecondaryButton;
    return {modal, title, field, note, error, ok.button, ok.text, close};
}

EndPanel BuildEndPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "EndPanel", 560, 600);
    return {modal, MemberPanels::AddPortraitMessage(modal.window, 28, 24)};
}

}  // namespace RosterLayout

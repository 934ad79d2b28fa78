// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/MemberCard.h"
#include "kit/ScreenFrame.h"
#include "members/MemberPanels.h"
#include "platform/Widget.h"

// The roster's widgets, built once and handed to the controller as handles;
// the controller fills the texts and binds the buttons. Content: ListTitle and RoomText over the scroll list
// MemberList (rows from the shared member row), the sort buttons BtnSortUP /
// BtnSortDown at its right edge. Panels (windows returned): ConfPanel (the
// member card with Exp, the job skill and skill texts, BtnBreak, BtnName,
// BtnClose), InputPanel (rename) and EndPanel (farewell).
namespace RosterLayout {

constexpr float kListMargin = 6;
constexpr float kSortColumn = 100;  // the list's right margin in sort mode

struct List {
    Widget& title;
    Widget& room;
    Widget& members;  // the scroll list; its rows are the kit's member rows
    Widget& sortUp;
    Widget& sortDown;
};

struct ConfPanel {
    layout::ModalWindow modal;
    Widget& title;
    kit::MemberCard card;
    Widget& exp;
    MemberPanels::SkillTexts skills;
    Widget& breakUp;
    Widget& breakUpText;
    Widget& rename;
    Widget& renameText;
    Widget& close;
};

struct InputPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& field;
    Widget& note;
    Widget& error;
    Widget& ok;
    Widget& okText;
    Widget& close;
};

struct EndPanel {
    layout::ModalWindow modal;
    MemberPanels::PortraitMessage message;
};

List BuildList(Widget& content);
ConfPanel BuildConfPanel(Widget& root);
InputPanel BuildInputPanel(Widget& root);
EndPanel BuildEndPanel(Widget& root);

}  // namespace RosterLayout

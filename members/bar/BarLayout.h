// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/ScreenFrame.h"
#include "members/MemberPanels.h"
#include "members/bar/CharaData.h"
#include "platform/Widget.h"

// The bar's widgets, built once and handed to the controller as handles; the
// controller fills the texts and binds the buttons. The content holds the list
// title, the three candidate nodes CharaNode1..3 and the renewal button
// BtnReload with its countdown ReTimeText. Over it: ConfPanel (the member
// card with the candidate's job skill, skill texts and the hire button with
// its price), EndPanel (hired), ChangePanel (renewed / dormitory full),
// ReloadPanel with its CostPanel, and HelpPanel.
namespace BarLayout {

constexpr float kNodeHeight = 200;
constexpr int kNodes = kBarSlots;

struct CandidateNode {
    Widget& node;
    Widget& image;
    Widget& rank;
    Widget& name;
    Widget& job;
    Widget* skills[3];
    Widget& weapon;
    Widget& armor;
};

struct List {
    Widget& title;
    CandidateNode nodes[kNodes];
    Widget& reload;
    Widget& reloadText;
    Widget& countdown;
};

// The hire question: the candidate's card, the hire button with its price.
struct ConfPanel {
    layout::ModalWindow modal;
    Widget& title;
    kit::MemberCard card;
    MemberPanels::SkillTexts skills;
    Widget& yes;
    Widget& yesText;
    Widget& price;
    Widget& no;
    Widget& noText;
};

struct EndPanel {
    layout::ModalWindow modal;
    MemberPanels::PortraitMessage message;
};

struct ChangePanel {
    layout::ModalWindow modal;
    Widget& message;
};

struct HelpPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& text;
};

// The renewal question and, for a paid renewal, what it costs.
struct ReloadPanel {
    kit::ConfirmDialog dialog;
    Widget& cost;
    Widget& costLabel;
    Widget& costMana;
};

// Everything the controller holds, in the order it is built.
struct Widgets {
    List list;
    ConfPanel conf;
    EndPanel end;
    ChangePanel change;
    ReloadPanel reload;
    HelpPanel help;
};

List BuildList(Widget& content);
ConfPanel BuildConfPanel(Widget& root);
EndPanel BuildEndPanel(Widget& root);
ChangePanel BuildChangePanel(Widget& root);
HelpPanel BuildHelpPanel(Widget& root);
// "Necessary : ", the manastone icon and CostMana, in the renewal question.
ReloadPanel AddCostPanel(const kit::ConfirmDialog& reload);

}  // namespace BarLayout

// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/MemberCard.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"

// The training hall's widgets, built once and handed to the controller as
// handles; the controller fills the texts and binds the buttons. Content:
// ListTitle, BtnBack, the menu rows KunrenNode1..4 (Name, Info) in MenuList
// and the member rows in the scroll list MemberList. Panels: LevelUpPanel
// (the member card, Exp, PriceText, Price, BtnYES, BtnNo), SkillPanel (the
// potion held and the slots BtnSkill1..3 with Title, Name, Info),
// SkillConfPanel, RankConfPanel and ResultPanel.
namespace TrainingLayout {

constexpr int kMenus = 4;
constexpr int kSkillSlots = 3;

struct MenuRow {
    Widget& row;
    Widget& name;
    Widget& info;
};

struct Lists {
    Widget& title;
    Widget& back;
    Widget& backText;
    Widget& menu;
    MenuRow rows[kMenus];
    Widget& members;
};

// "Required : " on the left, a picture and the price or count on the right.
struct PriceRow {
    Widget& label;
    Widget& icon;
    Widget& price;
};

// BtnYES and BtnNo side by side at the bottom of a window.
struct YesNo {
    Widget& yes;
    Widget& yesText;
    Widget& no;
    Widget& noText;
};

struct LevelUpPanel {
    layout::ModalWindow modal;
    Widget& title;
    kit::MemberCard card;
    Widget& exp;
    PriceRow price;
    YesNo answer;
};

struct SkillSlot {
    Widget& button;
    Widget& title;
    Widget& name;
    Widget& info;
};

struct SkillPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& name;
    Widget& itemName;
    Widget& item;
    Widget& itemCount;
    SkillSlot slots[kSkillSlots];
};

struct SkillConfPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& current;  // "Current skill[n]"
    Widget& skillName;
    Widget& skillInfo;
    Widget& skillEffect;
    PriceRow price;
    YesNo answer;
};

struct RankConfPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& rank;
    Widget& name;
    Widget& rate;
    PriceRow price;
    YesNo answer;
};

struct ResultPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& rank;
    Widget& name;
};

// Everything the controller holds, in the order it is built.
struct Widgets {
    Lists lists;
    LevelUpPanel levelUp;
    SkillPanel skills;
    SkillConfPanel skillConf;
    RankConfPanel rankConf;
    ResultPanel result;
};

Lists BuildLists(Widget& content);
LevelUpPanel BuildLevelUpPanel(Widget& root);
SkillPanel BuildSkillPanel(Widget& root);
SkillConfPanel BuildSkillConfPanel(Widget& root);
RankConfPanel BuildRankConfPanel(Widget& root);
ResultPanel BuildResultPanel(Widget& root);

}  // namespace TrainingLayout

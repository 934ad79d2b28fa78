// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

#include "kit/MemberCard.h"
#include "kit/ProgressBar.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"

// The quest board's widgets, built once and handed to the controller as
// handles; the controller fills the texts and binds the buttons. This file
// only knows where things go on the 640 x 1136 canvas: status bar and place
// title on top, the bottom bar in the bottom tenth, the quest list (and the
// boss button above it) in between, and the panels (selection, member
// details, quest information, boss notice, help) over it.
namespace QuestBoardLayout {

constexpr float kNodeHeight = 170;
constexpr float kSelectRowHeight = 240;
constexpr float kBossButtonHeight = 120;
constexpr int kTilesPerRow = 4;

// One quest row: the node itself is its main button; BtnInfo (the quest's
// picture) opens its information; Name, Reward, FoodCnt, Join, ProgressBar.
struct QuestNode {
    Widget& node;
    Widget& info;
    Widget& name;
    Widget& reward;
    Widget& food;
    Widget& join;
    kit::ProgressBar progress;
    int questNo;
};

// ButtonBoss: the called boss's picture, Name and Join (the party's size).
struct BossButton {
    Widget& button;
    Widget& name;
    Widget& join;
};

// ButtonBoss and the QuestList scroll view, which holds the bonus nodes
// QuestNode50..52 (built once) and the regular nodes (built per opening).
struct Board {
    BossButton boss;
    Widget& list;
    Widget& items;
    std::vector<QuestNode> bonus;
};

// ConfPanel: Picture, Name, Reward, FoodCnt, Title, MemberList, BtnClose.
struct SelectionPanel {
    Widget& panel;
    Widget& picture;
    Widget& name;
    Widget& reward;
    Widget& food;
    Widget& title;
    Widget& members;
    Widget& close;
    void Show() const { panel.shown = true; }
    void Hide() const { panel.shown = false; }
};

// One row "SelectNode" + two digits of the selection: four member tiles Panel1..Panel4.
struct SelectRow {
    Widget& row;
    std::vector<kit::MemberTile> tiles;
};

// StatePanel: the kit's member card and BtnClose.
struct StatePanel {
    layout::ModalWindow modal;
    kit::MemberCard card;
    Widget& close;
};

// QuestInfoPanel: Title, Picture, Name, FoodCnt, ProgressBar, MonsterTitle,
// Monster1..4, DropTitle, Drop1..6, Reward, BtnClose.
struct QuestInfoPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& picture;
    Widget& name;
    Widget& food;
    kit::ProgressBar progress;
    Widget& monsterTitle;
    Widget* monsters[4];
    Widget& dropTitle;
    Widget* drops[6];
    Widget& reward;
    Widget& close;
};

// The boss notice EventPanel: MsgText, BtnClose.
struct EventPanel {
    layout::ModalWindow modal;
    Widget& message;
    Widget& close;
};

// HelpPanel: Title, Text, BtnClose.
struct HelpPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& text;
    Widget& close;
};

// Everything the controller holds, in the order it is built.
struct Widgets {
    Board board;
    SelectionPanel selection;
    StatePanel state;
    QuestInfoPanel info;
    EventPanel event;
    HelpPanel help;
};

Board BuildBoard(Widget& content);
QuestNode AddQuestNode(Widget& list, const std::string& name, int questNo);
SelectionPanel BuildSelectionPanel(Widget& root);
SelectRow AddSelectRow(Widget& memberList, const std::string& name);
StatePanel BuildStatePanel(Widget& root);
QuestInfoPanel BuildQuestInfoPanel(Widget& root);
EventPanel BuildEventPanel(Widget& root);
HelpPanel BuildHelpPanel(Widget& root);
// All of them, over the screen's content and root.
Widgets Build(Widget& content, Widget& root);

}  // namespace QuestBoardLayout

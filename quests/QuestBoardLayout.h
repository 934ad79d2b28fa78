// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Widget.h"

// The quest board's widgets, built once by name. Texts are filled by the
// controller; this file only knows where things go on the 640 x 1136 canvas:
// status bar and place title on top, the bottom bar in the bottom tenth, the
// quest list (and the boss button above it) in between, and the panels
// (selection, member details, quest information, boss notice, help) over it.
namespace QuestBoardLayout {

constexpr float kNodeHeight = 170;
constexpr float kSelectRowHeight = 240;
constexpr float kBossButtonHeight = 120;

// ButtonBoss and the QuestList scroll view (holding the bonus nodes
// QuestNode50..52) in the screen's content area.
void BuildBoard(Widget& content);
// One quest row: main button (the node itself), BtnInfo, Name, Reward,
// FoodCnt, Join and ProgressBar (with Fill and Text).
Widget& AddQuestNode(Widget& list, const std::string& name);
// ConfPanel: Picture, Name, Reward, FoodCnt, Title, MemberList, BtnClose.
void BuildSelectionPanel(Widget& root);
// One row "SelectNode" + two digits of four member panels Panel1..Panel4
// (each with Image, Rank, Quest, Level, Tensei).
Widget& AddSelectRow(Widget& memberList, const std::string& name);
// The member details panel StatePanel: the kit's member card and BtnClose.
void BuildStatePanel(Widget& root);
// QuestInfoPanel: Title, Picture, Name, FoodCnt, ProgressBar, MonsterTitle,
// Monster1..4, DropTitle, Drop1..6, Reward, BtnClose.
void BuildQuestInfoPanel(Widget& root);
// The boss notice EventPanel (MsgText, BtnClose) and HelpPanel (Title, Text, BtnClose).
void BuildEventPanel(Widget& root);
void BuildHelpPanel(Widget& root);

// The content of a modal panel: its shade is `root.Child(name)`, its window
// the child "Window".
Widget& Window(Widget& root, const std::string& panelName);

}  // namespace QuestBoardLayout

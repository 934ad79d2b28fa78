#pragma once
#include <string>

#include "platform/Widget.h"

// The roster's widgets, built once by name; the controller fills the texts.
// Content: ListTitle and RoomText over the scroll list MemberList (rows from
// the shared member row), the sort buttons BtnSortUP / BtnSortDown at its
// right edge. Panels: ConfPanel (details with BtnBreak, BtnName, BtnClose),
// InputPanel (rename), BreakConfPanel (dismissal question), EndPanel (farewell).
namespace RosterLayout {

constexpr float kListMargin = 6;
constexpr float kSortColumn = 100;  // the list's right margin in sort mode

void BuildList(Widget& root);
void BuildPanels(Widget& root);
Widget& Window(Widget& root, const std::string& panel);

}  // namespace RosterLayout

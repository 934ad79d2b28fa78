#pragma once
#include <string>

#include "platform/Widget.h"

// The roster's widgets, built once by name; the controller fills the texts
// and binds the buttons. Content: ListTitle and RoomText over the scroll list
// MemberList (rows from the shared member row), the sort buttons BtnSortUP /
// BtnSortDown at its right edge. Panels (windows returned): ConfPanel (the
// member card with Exp, the job skill and skill texts, BtnBreak, BtnName,
// BtnClose), InputPanel (rename) and EndPanel (farewell).
namespace RosterLayout {

constexpr float kListMargin = 6;
constexpr float kSortColumn = 100;  // the list's right margin in sort mode

void BuildList(Widget& content);
Widget& BuildConfPanel(Widget& root);
Widget& BuildInputPanel(Widget& root);
Widget& BuildEndPanel(Widget& root);

}  // namespace RosterLayout

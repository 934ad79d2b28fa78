#pragma once
#include <string>

#include "platform/Widget.h"
#include "state/DataStorage.h"

// Layout pieces the bar, the roster and the training hall share for their
// member panels: left-aligned lines, a window title, and the kit's member
// card arranged under that title with the stats in two columns.
namespace MemberPanels {

Widget& LeftText(Widget& parent, const std::string& name, int size, Color color);
// The gold title line at the top of a window.
Widget& AddTitle(Widget& win, const std::string& name = "MsgTitle");
// Builds the kit's member card into `win` below its title: portrait and rank
// on the left; level, rebirth line, equipment, name and job beside it; the
// four stats in two columns below (down to 376 units from the top).
void AddCard(Widget& win);
// "Reincarnation:1" / "転生回数：1回".
std::string RebirthLine(const DataStorage& data, int tensei);

}  // namespace MemberPanels

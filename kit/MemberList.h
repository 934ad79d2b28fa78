// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kit/MemberRow.h"
#include "kit/NumberText.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

namespace kit {

// The node of the member at roster position `pos` in a member list: "CharaNode07".
inline std::string MemberNodeName(int pos) { return "CharaNode" + TwoDigits(pos); }

// Fills the scroll view `list` with a pressable member row (MemberRow) for
// each roster member whose record `shows` accepts, in roster order; members
// without a record are left out. A row is named MemberNodeName(position), a
// tap on it gives `onTap` the roster position; the list goes back to the top.
// `look` is the rows' press look (the training hall's rows are cards, the
// shops' rows buttons). Returns the list's content.
Widget& FillMemberRows(Widget& list, DataStorage& data, const std::function<bool(const MemberData&)>& shows,
                       std::function<void(int pos)> onTap, Look look = Look::Card);
// The same, handing back each row made with the roster position it shows, in list order.
struct ListedMember {
    MemberRow::Parts row;
    int pos;
};
std::vector<ListedMember> ListMemberRows(Widget& list, DataStorage& data, const std::function<bool(const MemberData&)>& shows,
                                         std::function<void(int pos)> onTap, Look look = Look::Card);

}  // namespace kit

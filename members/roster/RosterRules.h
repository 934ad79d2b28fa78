// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Random.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

// What the roster does to the guild: moving a member up or down the roster,
// dismissing one, and the dormitory line. The pair Guild_Member_ID /
// Guild_Member_State always changes together and lands in one commit.
namespace RosterRules {

// Swaps roster positions p and p - 1 (up) or p + 1 (down) in both lists and
// saves them; returns the member's new position, or nullopt when the move
// would leave the roster (nothing changes then).
std::optional<int> MoveMember(DataStorage& data, int p, bool up);

// The list's vertical scroll position (1 = top, 0 = bottom) that keeps the
// member moved to place q in view; nullopt while all of at most 3 members fit.
std::optional<float> ScrollAfterMove(int q, int members);

// Dismisses the member at roster position `pos`: the record is deleted and
// the position leaves both lists, in one commit. A member on a quest or in
// the boss party leaves it with them, so its food is no longer counted.
// Returns the record as it was (for the farewell), or nullopt when there is
// no such position or it holds the guild master (member number 0).
std::optional<MemberData> DismissMember(DataStorage& data, int pos);

// The farewell line: one roll in 0..12; `sex` is the portrait's parity
// (0 even, 1 odd), which picks the Japanese wording where it differs.
std::string GetEndText(Random& random, int sex, bool japanese);

// "Dormitory Lv1\nRoom status(2/5)"; after a dismissal the Japanese line
// reads "宿舎レベル" where it read "宿舎Lv" when the screen opened.
std::string RoomText(const DataStorage& data, bool afterDismissal);

}  // namespace RosterRules

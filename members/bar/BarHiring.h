// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "members/bar/BarCountdown.h"
#include "members/bar/CharaData.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

// What the bar does to the guild: hiring a candidate and renewing the list.
// Each action lands in the save store as one commit, so a kill leaves the
// guild either before it or after it.

using BarSlots = std::array<CharaData, kBarSlots>;

// The three slots as the bar opens them: a stored candidate is kept, a
// missing or unreadable one is constructed anew, and one with a portrait but
// no job yet is generated now (keeping its portrait) and saved.
BarSlots OpenSlots(SaveStore& save, Random& random, bool japanese);

// The number a new member gets: the largest in the roster plus 1.
std::int32_t NextMemberNumber(const std::vector<std::int32_t>& ids);
// The record of a hired candidate: a fresh member with the candidate's
// portrait, name, rank, job, skills and stats.
MemberData HiredRecord(const CharaData& c);

enum class HireResult { NoCandidate, NotEnoughMoney, DormitoryFull, Hired };
struct Hire {
    HireResult result = HireResult::NoCandidate;
    std::int32_t memberNo = -1;
    std::int32_t price = 0;
};
// Hires the candidate of `slot` (1..3): the new number is appended to
// Guild_Member_ID with 0 (waiting) in Guild_Member_State, the record is
// written, the price paid and the slot left empty; all in one commit.
Hire HireCandidate(DataStorage& data, BarSlots& slots, int slot);

// Renews all three slots for `costMana` manastones (0 = free) and starts the
// countdown's 30 minutes again, in one group over both stores: false, and
// nothing drawn or paid, when the guild has fewer manastones.
bool RenewCandidates(DataStorage& data, BarSlots& slots, Random& random, int costMana, BarCountdown& countdown);

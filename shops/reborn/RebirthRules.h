// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

#include "state/DataStorage.h"
#include "state/MemberData.h"

// Rebirth: a member of level 90 or more starts again at level 1 for one
// Reincarnation stone, keeping a share of the four stats that grows with
// every rebirth (10 % at the first, 100 % from the tenth on).
namespace Rebirth {

inline constexpr int kStoneItem = 15;
inline constexpr int kMinLevel = 90;

bool CanBeReborn(const MemberData& m);
// The share shown in the confirmation, in percent: 10, 20, .. 100.
int SharePercent(std::int32_t tensei);
int StonesHeld(const DataStorage& data);

// False (nothing changed) without a stone or below level 90. Otherwise the
// stats are cut, level 1 with 8 EXP to go, `tensei` + 1; the record and
// "ItemList" land in one commit, so a kill never takes the stone without
// the rebirth or the other way round.
bool Reborn(DataStorage& data, std::int32_t memberNo, MemberData& m);

}  // namespace Rebirth

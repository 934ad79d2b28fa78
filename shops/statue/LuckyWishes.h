// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

#include "state/DataStorage.h"

// The lucky statue's four standing wishes, bits 1, 2, 4 and 8 of LuckyFlg.
// The day end reads them with the same tests and takes their mana.
namespace LuckyWishes {

inline constexpr int kCount = 4;

// 1, 2, 4, 8 for wishes 1..4; 0 for any other wish.
int BitValue(int wish);
// Whether wish 1..4 is on in `flags`, by the tests the day end uses.
bool IsOn(std::int32_t flags, int wish);
// Switches wish w on or off and saves "LuckyFlg" (also for a wish outside 1..4,
// which changes nothing). Returns whether the wish is on afterwards.
bool Toggle(DataStorage& data, int wish);

}  // namespace LuckyWishes

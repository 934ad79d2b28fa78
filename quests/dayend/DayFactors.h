// SPDX-License-Identifier: MIT
#pragma once
#include <array>

#include "state/DataStorage.h"

// The day's bonus factors for regular quests (1..49):
//   [0] gold multiplier, [1] drop-rate bonus in percentage points,
//   [2] experience multiplier, [3] clear-count step on success.
// Bonus quests and the boss fight ignore them.
using DayFactors = std::array<int, 4>;

inline constexpr DayFactors kPlainDay{1, 0, 1, 1};

// Whether anyone pays for the statue's wishes today: some member idle or on a
// regular quest (any state below 50).
bool WishesApply(const DataStorage& data);

// Starts the day: the statue wishes take their mana in order (each only
// while enough is left), then an accepted day-end bonus triples gold,
// experience and clear steps and is used up. Mana and the bonus flag change
// in the game state only; the day's saves write them.
DayFactors PrepareDayFactors(DataStorage& data);

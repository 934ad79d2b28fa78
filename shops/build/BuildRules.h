// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>

#include "state/DataStorage.h"

// What the builder sells: dormitory and smithy levels one step at a time and
// three one-time buildings. Rows are numbered as on the screen.
namespace build_rules {

enum Row : int { kDormitory = 1, kSmithy = 2, kTrainingRoom = 3, kGuildStore = 4, kStatue = 5 };
constexpr int kRows = 5;
constexpr int kTopLevel = 10;  // dormitory and smithy stop here
constexpr int kUnbuyablePrice = 999'999'999;

// Member limit of a dormitory level: 2, 4, 6, 9, 12, 15, 19, 23, 27 for
// levels 1..9, 32 for any other level.
int GetDormitoryMax(int level);
// Price of the next step of `row` at the current levels.
int GetBuildPrice(const DataStorage& d, int row);

// The row is on the list (its facility can still be built or raised).
bool RowShown(const DataStorage& d, int row);
// The row's lock cover shows: the guild has not come far enough yet.
bool RowLocked(const DataStorage& d, int row);
// A press on the row opens the purchase confirmation.
bool RowOpens(const DataStorage& d, int row);

// Buys the next step of `row`: raises the level or builds, queues the
// guild home's notice, pays, and saves it all as one commit. Returns the
// price paid; nullopt (nothing changed) when the row cannot be opened or the
// money does not cover the price.
std::optional<std::int32_t> BuyBuild(DataStorage& d, int row);

}  // namespace build_rules

// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>

// How gold comes in. Rewards (the day end, quests) stop at the money limit;
// the pawn shop's and the guild shop's sales add their whole value and may
// take money past it, up to the 32-bit range the save holds. No rule lowers
// money by more than it takes: a reward to money already above the limit
// leaves it as it is.
namespace money_rules {

inline constexpr std::int64_t kSaleCeiling = INT32_MAX;

// Money after a reward of `gain` (a negative gain only lowers it, never
// below 0).
std::int32_t AfterReward(std::int32_t money, std::int64_t gain);

// Money after a sale worth `gain`; nullopt when it would pass the 32-bit
// range (the sale must then be refused, nothing taken).
std::optional<std::int32_t> AfterSale(std::int32_t money, std::int64_t gain);

// How much more gold sales can still bring in.
std::int64_t SaleRoom(std::int32_t money);

}  // namespace money_rules

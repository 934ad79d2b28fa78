// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Random.h"
#include "shops/guildshop/ShopShelves.h"
#include "state/DataStorage.h"
#include "state/RealTime.h"
#include "state/StoredKeys.h"

// What the guild shop sold while the player was away: each shop level sells
// up to one piece a minute, for at most one day, at twice the catalogue price.
namespace GuildShop {

inline constexpr const char* kDateKey = stored_keys::Owned(stored_keys::Prefs, "GuildShopDate");
inline constexpr std::int64_t kMaxMinutes = 1440;
inline constexpr std::int64_t kMaxDraws = 200;

struct SaleLine {
    std::int32_t itemNo = 0;
    std::int64_t pieces = 0;
};

struct SaleReport {
    std::vector<SaleLine> lines;  // one per item, in the order first sold
    std::int64_t total = 0;       // pieces x catalogue price x 2, summed

    bool Empty() const { return lines.empty(); }
};

// The smallest b >= 1 with capacity / b <= 200 (whole division).
std::int64_t BatchSize(std::int64_t capacity);

// Sells from the shelves for `minutes` away (capped at one day) at `level`.
// Everything sells when the shelves hold no more than the capacity; otherwise
// at most 200 draws pick a shelf uniformly (an empty pick is drawn again
// without counting) and sell a batch from it. The sale stops at the first
// piece whose price would take the total past `moneyRoom` (what the purse
// can still hold); what did not sell stays on its shelf.
SaleReport SellFromShelves(ShopShelves& shelves, std::int64_t minutes, std::int32_t level, Random& random,
                           std::int64_t moneyRoom = INT64_MAX);

// The whole visit's sale: the minutes since "GuildShopDate" (a clock set
// back gives none), the sale, the moment made durable before anything is
// paid (a kill can lose a sale's minutes but never pay them twice), then
// the money (its whole total, which may pass the money limit but never the
// 32-bit range) and "ShopItemCnt" in one commit.
SaleReport RunTimedSale(DataStorage& data, ShopShelves& shelves, RealTime& time, Random& random);

}  // namespace GuildShop

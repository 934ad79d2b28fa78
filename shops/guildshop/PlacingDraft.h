// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string_view>

#include "shops/guildshop/ShopShelves.h"
#include "state/DataStorage.h"

// The placing dialog's figures: the item, the pieces that will stand on the
// shelf and the pieces that will stay in the guild's stock. Their sum stays
// the same whatever count is chosen (the screen's count entry sets it).
struct PlacingDraft {
    std::int32_t SelectItemNo = 0;
    std::int32_t SelectItemCnt = 0;
    std::int32_t SelectItemMax = 0;
    // Pieces past the dialog's 99,999 total (the shelf's own plus the stock
    // of the same item): they stay in stock whatever count is chosen.
    std::int32_t heldBack = 0;

    // Opens for `itemNo` on `shelf` with `held` in stock. The shelf's own
    // pieces of the item join the total (up to 99,999); the shelf itself is
    // not changed by opening.
    static PlacingDraft Open(const ShopShelves& shelves, int shelf, std::int32_t itemNo, std::int32_t held);

    // The most pieces the shelf can take: the whole total, at most 99,999.
    std::int32_t Limit() const;
    // `count` (kept within 1..Limit) on the shelf, the rest of the total in stock.
    void SetCount(std::int32_t count);
    // What the guild's stock of the item will be once placed, as the dialog shows it.
    std::int32_t StockAfter() const;
};

namespace GuildShop {

// Puts the draft on the shelf. Another item's pieces there go back to the
// stock in full; the stock of the placed item keeps what the dialog left it,
// plus anything the 99,999 cap of the dialog's total held back. The shelves
// and "ItemList" land in one commit. False (nothing changed) when the draft
// no longer matches the stock.
bool Place(DataStorage& data, ShopShelves& shelves, int shelf, const PlacingDraft& draft);

}  // namespace GuildShop

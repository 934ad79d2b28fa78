// SPDX-License-Identifier: MIT
#include "shops/guildshop/PlacingDraft.h"

#include <algorithm>

namespace {
constexpr std::int32_t kMax = GuildShop::kShelfMax;
}  // namespace

PlacingDraft PlacingDraft::Open(const ShopShelves& shelves, int shelf, std::int32_t itemNo, std::int32_t held) {
    PlacingDraft d;
    d.SelectItemNo = itemNo;
    if (shelves.Has(shelf) && shelves.ShopItemList[shelf] == itemNo) {
        const std::int32_t p = std::max(shelves.ShopItemCnt[shelf], 0);
        // With 99,000 on the shelf and 5,000 in stock, all is 104,000: the total stops at 99,999,
        // SelectItemMax is 999 and 4,001 are held back, so StockAfter still shows 5,000.
        const std::int64_t all = std::int64_t{std::max(held, 0)} + p;
        const std::int32_t total = static_cast<std::int32_t>(std::min<std::int64_t>(all, kMax));
        d.SelectItemCnt = p > 0 ? p : 1;
        d.SelectItemMax = total - d.SelectItemCnt;
        d.heldBack = static_cast<std::int32_t>(std::min<std::int64_t>(all - total, INT32_MAX));
    } else {
        d.SelectItemCnt = 1;
        d.SelectItemMax = held - 1;
    }
    return d;
}

std::int32_t PlacingDraft::Limit() const {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{SelectItemCnt} + SelectItemMax, 1, kMax));
}

void PlacingDraft::SetCount(std::int32_t count) {
    // The total must be taken before SelectItemCnt changes, or the sum would not be kept.
    const std::int64_t total = std::int64_t{SelectItemCnt} + SelectItemMax;
    SelectItemCnt = std::clamp(count, 1, Limit());
    SelectItemMax = static_cast<std::int32_t>(total - SelectItemCnt);
}

std::int32_t PlacingDraft::StockAfter() const {
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{SelectItemMax} + heldBack, INT32_MAX));
}

namespace GuildShop {

bool Place(DataStorage& data, ShopShelves& shelves, int shelf, const PlacingDraft& draft) {
    const std::int32_t itemNo = draft.SelectItemNo;
    if (!shelves.Has(shelf) || itemNo <= 0 || itemNo >= static_cast<std::int32_t>(data.ItemList.size())) return false;
    if (draft.SelectItemCnt < 1 || draft.SelectItemMax < 0) return false;
    const std::int32_t old = shelves.ShopItemList[shelf];
    const std::int64_t oldPieces = std::max(shelves.ShopItemCnt[shelf], 0);
    // Pieces on the shelf count as available only when the item stays the same.
    const std::int64_t available = data.ItemList[itemNo] + (old == itemNo ? oldPieces : 0);
    const std::int64_t drafted = std::int64_t{draft.SelectItemCnt} + draft.SelectItemMax;
    if (drafted > available) return false;  // would place pieces the guild does not have
    if (old != itemNo && old > 0 && old < static_cast<std::int32_t>(data.ItemList.size()))
        data.ItemList[old] = ClampedAdd(data.ItemList[old], oldPieces, INT32_MAX);
    // Subtracting from available, not copying SelectItemMax, keeps the held-back pieces in stock.
    data.ItemList[itemNo] = static_cast<std::int32_t>(available - draft.SelectItemCnt);
    shelves.ShopItemList[shelf] = itemNo;
    shelves.ShopItemCnt[shelf] = draft.SelectItemCnt;
    SaveShelves(data, shelves, {"ItemList"});
    return true;
}

}  // namespace GuildShop

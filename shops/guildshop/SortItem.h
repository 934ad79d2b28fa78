#pragma once
#include <cstdint>
#include <vector>

#include "shops/guildshop/ShopShelves.h"
#include "state/DataStorage.h"

// One row of the guild shop's item list.
struct SortItem {
    std::int32_t ItemNo = 0;
    std::int32_t Price = 0;  // twice the catalogue price: what a piece sells for
    std::int32_t Count = 0;  // held by the guild
};

namespace GuildShop {

enum SortKey { kSortItemNo = 0, kSortPrice = 1, kSortCount = 2 };

// The items that can go on `shelf`: every item held at least once that
// stands on no other shelf, sorted by `sortNo` (0 number, 1 price, anything
// else count held), ascending when `sortFlg` is 0. Equal keys keep item order.
std::vector<SortItem> CreateItemEntries(const DataStorage& data, const ShopShelves& shelves, int shelf, int sortNo,
                                        int sortFlg);

}  // namespace GuildShop

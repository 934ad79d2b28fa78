// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "kit/SortItem.h"
#include "shops/guildshop/ShopShelves.h"
#include "state/DataStorage.h"

namespace GuildShop {

// The items that can go on `shelf`: every item held at least once that
// stands on no other shelf, a piece's price being twice the catalogue price,
// sorted by `sortNo` and `sortFlg` as every item list is.
std::vector<SortItem> CreateItemEntries(const DataStorage& data, const ShopShelves& shelves, int shelf, int sortNo, int sortFlg);

}  // namespace GuildShop

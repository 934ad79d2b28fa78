// SPDX-License-Identifier: MIT
#include "shops/guildshop/ShopItemEntries.h"

namespace GuildShop {
namespace {

int FirstShelfOf(const ShopShelves& shelves, int itemNo) {
    for (int i = 0; i < shelves.Count(); ++i)
        if (shelves.ShopItemList[i] == itemNo) return i;
    return -1;
}

}  // namespace

std::vector<SortItem> CreateItemEntries(const DataStorage& data, const ShopShelves& shelves, int shelf, int sortNo, int sortFlg) {
    std::vector<SortItem> entries;
    for (int no = 1; no < static_cast<int>(data.ItemList.size()); ++no) {
        if (data.ItemList[no] < 1) continue;
        const int first = FirstShelfOf(shelves, no);
        if (first >= 0 && first != shelf) continue;
        entries.push_back({no, static_cast<int>(ShelfPrice(no)), data.ItemList[no]});
    }
    SortItems(entries, sortNo, sortFlg);
    return entries;
}

}  // namespace GuildShop

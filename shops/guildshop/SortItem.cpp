/*
 * Builds the pick list for one shelf by walking the guild's holdings, dropping what another shelf
 * already offers and sorting the rest by one key.
 */
#include "shops/guildshop/SortItem.h"

#include <algorithm>

#include "state/ItemCatalogue.h"

namespace GuildShop {
namespace {

int FirstShelfOf(const ShopShelves& shelves, std::int32_t itemNo) {
    for (int i = 0; i < shelves.Count(); ++i)
        if (shelves.ShopItemList[i] == itemNo) return i;
    return -1;
}

std::int32_t Key(const SortItem& e, int sortNo) {
    if (sortNo == kSortItemNo) return e.ItemNo;
    if (sortNo == kSortPrice) return e.Price;
    return e.Count;
}

}  // namespace

std::vector<SortItem> CreateItemEntries(const DataStorage& data, const ShopShelves& shelves, int shelf, int sortNo,
                                        int sortFlg) {
    std::vector<SortItem> entries;
    for (int no = 1; no < static_cast<int>(data.ItemList.size()); ++no) {
        if (data.ItemList[no] < 1) continue;
        const int first = FirstShelfOf(shelves, no);
        // The shelf's own item stays in the list. With an item on shelves 2 and 5 the first match
        // is 2, so it is offered for shelf 2 alone.
        if (first >= 0 && first != shelf) continue;
        entries.push_back({no, ItemCatalogue::Price(no) * 2, data.ItemList[no]});
    }
    std::stable_sort(entries.begin(), entries.end(), [&](const SortItem& a, const SortItem& b) {
        // Both directions compare strictly, so equal keys count as ties either way; reversing an
        // ascending result would flip their item order.
        return sortFlg == 0 ? Key(a, sortNo) < Key(b, sortNo) : Key(a, sortNo) > Key(b, sortNo);
    });
    return entries;
}

}  // namespace GuildShop

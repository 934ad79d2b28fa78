// SPDX-License-Identifier: MIT
#include "kit/SortItem.h"

#include <algorithm>

void SortItems(std::vector<SortItem>& items, int sortNo, int sortFlg) {
    auto key = [sortNo](const SortItem& s) { return sortNo == 0 ? s.ItemNo : sortNo == 1 ? s.Price : s.Count; };
    const bool descending = sortFlg != 0;
    std::stable_sort(items.begin(), items.end(),
                     [&](const SortItem& a, const SortItem& b) { return descending ? key(a) > key(b) : key(a) < key(b); });
}

// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

// One entry of a sortable item list (the pawn shop's, the guild shop's).
struct SortItem {
    int ItemNo = 0;
    int Price = 0;  // unit price as the list shows it
    int Count = 0;  // count held
};

// Sorts by `sortNo` (0 item number, 1 price, any other value count held),
// ascending when `sortFlg` is 0 and descending otherwise. Entries with equal
// keys keep their order.
void SortItems(std::vector<SortItem>& items, int sortNo, int sortFlg);

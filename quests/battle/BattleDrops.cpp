// SPDX-License-Identifier: MIT
#include "quests/battle/BattleDrops.h"

#include <utility>

void BattleDrops::Add(std::int32_t itemNo, std::int64_t count) {
    for (std::size_t i = 0; i < DropItemID.size(); ++i) {
        if (DropItemID[i] == itemNo) {
            DropItemCnt[i] += count;
            return;
        }
    }
    DropItemID.push_back(itemNo);
    DropItemCnt.push_back(count);
}

std::int64_t BattleDrops::Count(std::int32_t itemNo) const {
    for (std::size_t i = 0; i < DropItemID.size(); ++i)
        if (DropItemID[i] == itemNo) return DropItemCnt[i];
    return 0;
}

void BattleDrops::SortByItem() {
    const std::size_t n = DropItemID.size();
    // Pass i leaves the i + 1 largest numbers in place at the end. Writing i + 1 < n keeps an
    // empty list from wrapping the unsigned n - 1.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = 0; j + 1 < n - i; ++j) {
            if (DropItemID[j] > DropItemID[j + 1]) {
                std::swap(DropItemID[j], DropItemID[j + 1]);
                std::swap(DropItemCnt[j], DropItemCnt[j + 1]);
            }
        }
    }
}

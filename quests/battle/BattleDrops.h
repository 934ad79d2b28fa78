// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <vector>

// Items picked up in one battle: item numbers in order of first drop and their
// counts, two parallel lists. Counts are 64 bit so no run of drops can wrap.
struct BattleDrops {
    std::vector<std::int32_t> DropItemID;
    std::vector<std::int64_t> DropItemCnt;

    // Adds to the item's count, or appends the item.
    void Add(std::int32_t itemNo, std::int64_t count);
    // The count listed for an item, 0 when it is not listed.
    std::int64_t Count(std::int32_t itemNo) const;
    // Stable bubble sort by item number, carrying the counts.
    void SortByItem();
    bool Empty() const { return DropItemID.empty(); }
};

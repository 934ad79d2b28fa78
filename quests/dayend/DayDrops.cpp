// SPDX-License-Identifier: MIT
#include "quests/dayend/DayDrops.h"

void DayDrops::Merge(const BattleDrops& other) {
    // Stops at the shorter of the two parallel lists.
    for (std::size_t k = 0; k < other.DropItemID.size() && k < other.DropItemCnt.size(); ++k)
        Add(other.DropItemID[k], other.DropItemCnt[k]);
}

std::string DayDrops::Text(const DataStorage& data) const {
    std::string out;
    for (std::size_t k = 0; k < DropItemID.size(); ++k)
        out += data.GetItemName(DropItemID[k]) + " × " + std::to_string(DropItemCnt[k]) + "\n";
    return out;
}

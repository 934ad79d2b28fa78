#include "quests/dayend/DayDrops.h"

#include <utility>


void DayDrops::Add(std::int32_t itemNo, std::int64_t count) {
    for (std::size_t k = 0; k < DropItemID.size(); ++k) {
        if (DropItemID[k] == itemNo) {
            DropItemCnt[k] += count;
            return;
        }
    }
    DropItemID.push_back(itemNo);
    DropItemCnt.push_back(count);
}

void DayDrops::Merge(const std::vector<std::int32_t>& ids, const std::vector<std::int64_t>& counts) {
    for (std::size_t k = 0; k < ids.size() && k < counts.size(); ++k) Add(ids[k], counts[k]);
}

void DayDrops::SortByItem() {
    // A bubble sort that swaps only strictly greater neighbours keeps equal
    // numbers in their order, as the lists are shown.
    const std::size_t n = DropItemID.size();
    for (std::size_t pass = 0; pass + 1 < n; ++pass) {
        bool swapped = false;
        for (std::size_t k = 0; k + 1 < n - pass; ++k) {
            if (DropItemID[k] > DropItemID[k + 1]) {
                std::swap(DropItemID[k], DropItemID[k + 1]);
                std::swap(DropItemCnt[k], DropItemCnt[k + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

std::string DayDrops::Text(const DataStorage& data) const {
    std::string out;
    for (std::size_t k = 0; k < DropItemID.size(); ++k)
        out += data.GetItemName(DropItemID[k]) + " × " + std::to_string(DropItemCnt[k]) + "\n";
    return out;
}

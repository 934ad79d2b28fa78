#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/DataStorage.h"

// Items gathered in a day end: two parallel lists, item numbers in order of
// first drop and their counts. Counts are kept in 64 bit so a long day of
// drops cannot wrap before the stock clamps them.
class DayDrops {
public:
    std::vector<std::int32_t> DropItemID;
    std::vector<std::int64_t> DropItemCnt;

    // Adds to the item's count, or appends it.
    void Add(std::int32_t itemNo, std::int64_t count);
    // Adds every entry of another pair of lists (a battle's drops).
    void Merge(const std::vector<std::int32_t>& ids, const std::vector<std::int64_t>& counts);
    void Merge(const DayDrops& other) { Merge(other.DropItemID, other.DropItemCnt); }
    // Stable sort by item number, carrying the counts.
    void SortByItem();
    bool Empty() const { return DropItemID.empty(); }
    // One line per entry: name + " × " + count + "\n".
    std::string Text(const DataStorage& data) const;
};

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/SortItem.h"

namespace {

std::vector<int> Order(std::vector<SortItem> items, int sortNo, int sortFlg) {
    SortItems(items, sortNo, sortFlg);
    std::vector<int> numbers;
    for (const SortItem& s : items) numbers.push_back(s.ItemNo);
    return numbers;
}

TEST(SortItems, ByEachKeyBothWays) {
    const std::vector<SortItem> items = {{30, 2, 5}, {31, 3, 1}, {79, 1000, 1}, {115, 9999, 2}};
    using V = std::vector<int>;
    EXPECT_EQ(Order(items, 0, 0), (V{30, 31, 79, 115}));
    EXPECT_EQ(Order(items, 0, 1), (V{115, 79, 31, 30}));
    EXPECT_EQ(Order(items, 1, 0), (V{30, 31, 79, 115}));
    EXPECT_EQ(Order(items, 1, 1), (V{115, 79, 31, 30}));
    // Equal counts keep the order they came in.
    EXPECT_EQ(Order(items, 2, 0), (V{31, 79, 115, 30}));
    // Descending is not the ascending list reversed: 31 and 79 both count 1 and keep that order,
    // after 30 (5) and 115 (2).
    EXPECT_EQ(Order(items, 2, 1), (V{30, 115, 31, 79}));
    EXPECT_EQ(Order(items, 7, 0), (V{31, 79, 115, 30})) << "any other key sorts by count";
    EXPECT_EQ(Order(items, -1, 1), (V{30, 115, 31, 79})) << "any other key sorts by count";
}

}  // namespace

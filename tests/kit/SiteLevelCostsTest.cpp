// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/SiteLevelCosts.h"

namespace {

struct CostCase {
    int kind, level, price, material;
};

TEST(SiteLevelCosts, FirstLastAndOutsideTheTable) {
    const CostCase cases[] = {
        {1, 1, 300, 10},      {2, 1, 500, 30},        {1, 5, 50'000, 100},
        {2, 7, 350'000, 600}, {1, 9, 3'000'000, 500}, {2, 9, 1'600'000, 1'500},
        {1, 10, 0, 0},  // bought out
        {1, 0, 0, 0},         {3, 1, 0, 0},           {0, 1, 0, 0},
    };
    for (const CostCase& c : cases) {
        EXPECT_EQ(site_levels::Price(c.kind, c.level), c.price) << c.kind << " " << c.level;
        EXPECT_EQ(site_levels::Material(c.kind, c.level), c.material) << c.kind << " " << c.level;
    }
}

}  // namespace

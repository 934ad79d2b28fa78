// SPDX-License-Identifier: MIT
#include "kit/SiteLevelCosts.h"

namespace site_levels {

namespace {
constexpr int kPrice[2][9] = {
    {300, 1'000, 5'000, 20'000, 50'000, 100'000, 500'000, 1'000'000, 3'000'000},
    {500, 2'000, 6'000, 20'000, 50'000, 150'000, 350'000, 800'000, 1'600'000},
};
constexpr int kMaterial[2][9] = {
    {10, 30, 50, 80, 100, 150, 200, 300, 500},
    {30, 90, 150, 240, 300, 450, 600, 900, 1'500},
};
// Guards both tables: level 10 has no next level, so it costs 0 instead of reading past the row.
bool Priced(int kind, int level) { return (kind == 1 || kind == 2) && level >= 1 && level <= 9; }
}  // namespace

// Price(2, 3) reads kPrice[1][2], which is 6,000.
int Price(int kind, int level) { return Priced(kind, level) ? kPrice[kind - 1][level - 1] : 0; }
int Material(int kind, int level) { return Priced(kind, level) ? kMaterial[kind - 1][level - 1] : 0; }

}  // namespace site_levels

// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The limit rule of a count chosen in a shop's purchase dialog, for the
// kit's CountEntry: what the budget buys at the unit price, and how many
// still fit (the stock, the holding limit). Worked out in 64 bits, so no
// product or sum can wrap.
struct CountLimits {
    std::int64_t price = 0;   // per unit, above 0
    std::int64_t budget = 0;  // money or manastones held
    std::int64_t fit = 0;     // most units the stock and the holding limit allow

    std::int64_t Affordable() const { return price > 0 ? budget / price : 0; }
    // As many as are affordable and fit: 0 when even one is too dear.
    std::int32_t Max() const;
};

// What a purchase by count took and gave.
struct ShopPurchase {
    std::int64_t paid = 0;  // money or manastones
    int count = 0;          // units bought
    std::int64_t food = 0;  // food gained (0 for goods)
};

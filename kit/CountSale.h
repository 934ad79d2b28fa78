// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>

#include "kit/CountLimits.h"
#include "state/DataStorage.h"

// A sale by count, as the general store and the exchange make it: goods go
// into ItemList up to the holding limit; food comes `foodPerUnit` a unit
// from the shop's food stock, up to the food limit; the price is paid in
// money or in manastones.
struct CountSale {
    enum class Currency { Money, Mana };

    int itemNo = 0;
    bool food = false;       // the food row rather than an item
    int foodPerUnit = 1;     // food a unit brings
    std::int64_t price = 0;  // a unit, 0 when the shop does not sell it
    Currency currency = Currency::Money;
};

namespace count_sale {
// How many of `itemNo` are held: 0 for a number outside ItemList.
std::int32_t Held(const DataStorage& d, int itemNo);
CountLimits Limits(const DataStorage& d, const CountSale& sale, std::int32_t foodStock);
// Buys `count`: food from `foodStock`, goods into ItemList; the goods and the
// price saved as one commit. nullopt (nothing changed) when the shop does not
// sell it, the budget does not cover it, or the count is negative or more
// than fits.
std::optional<ShopPurchase> Buy(DataStorage& d, const CountSale& sale, int count, std::int32_t& foodStock);
}  // namespace count_sale

// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "kit/CountLimits.h"
#include "kit/TimedStock.h"
#include "state/DataStorage.h"
#include "state/StoredKeys.h"

// The general store: food from a stock that refills over real time, the
// five healing potions and three ore seeds, all for money.
namespace general_store {

constexpr int kFood = 200;
constexpr int kItemRows = 8;
// Item numbers of the rows ItemNode1..ItemNode8.
constexpr int kRowItems[kItemRows] = {1, 2, 3, 4, 5, 22, 24, 26};

// 10 food a minute up to 10,000; 300 on a first visit.
inline constexpr TimedStock kFoodStock{stored_keys::Owned(stored_keys::Prefs, "GeneralFoodDate"),
                                       stored_keys::Owned(stored_keys::Prefs, "FoodStock"),
                                       stored_keys::DefaultInt(stored_keys::Prefs, "FoodStock"), 10, 10'000};

// The shop's unit price: 10 for food, the row prices for its goods, else 0.
int GetItemPrice(int itemNo);
bool IsSeed(int itemNo);
// The row's cover shows: food sold out, or seeds before the third boss.
bool RowCovered(const DataStorage& d, int itemNo, std::int32_t foodStock);
// A press on the row opens the purchase dialog.
bool CanOpen(const DataStorage& d, int itemNo, std::int32_t foodStock);
// The limits of the dialog's count for `itemNo`.
CountLimits Limits(const DataStorage& d, int itemNo, std::int32_t foodStock);

// Buys `count` of `itemNo`: food from `foodStock` into `food`, goods into
// ItemList; money and goods saved as one commit. nullopt (nothing changed)
// when the item is not sold here, the money does not cover it, or the
// count is negative or more than fits.
std::optional<ShopPurchase> Buy(DataStorage& d, int itemNo, int count, std::int32_t& foodStock);

// Texts: the row's info line and the dialog's info text.
std::string RowInfo(const DataStorage& d, int itemNo);
std::string DialogInfo(const DataStorage& d, int itemNo);

}  // namespace general_store

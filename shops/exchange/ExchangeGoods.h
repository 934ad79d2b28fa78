// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "kit/CountLimits.h"
#include "kit/TimedStock.h"
#include "state/DataStorage.h"
#include "state/StoredKeys.h"

// The exchange: what money cannot buy, for manastones. Food comes in packs
// of 10 from a stock that refills over real time; the forest and mine
// materials, the training potions and the reincarnation stone are unlimited.
namespace exchange {

constexpr int kFood = 200;
constexpr int kFoodPerPack = 10;
constexpr int kItemRows = 6;
// Item numbers of the rows ItemNode1..ItemNode6.
constexpr int kRowItems[kItemRows] = {13, 14, 10, 11, 12, 15};

// 1 pack a minute up to 500; 50 on a first visit.
inline constexpr TimedStock kPackStock{stored_keys::Owned(stored_keys::Prefs, "ExchangeFoodDate"),
                                       stored_keys::Owned(stored_keys::Prefs, "ExFoodStock"),
                                       stored_keys::DefaultInt(stored_keys::Prefs, "ExFoodStock"), 1, 500};

// Manastones per unit (per pack for food); 0 for what is not sold here.
int GetItemPrice(int itemNo);
// The row's lock cover shows (for food: sold out).
bool RowLocked(const DataStorage& d, int itemNo, std::int32_t packStock);
// A press on the row opens the purchase dialog.
bool CanOpen(const DataStorage& d, int itemNo, std::int32_t packStock);
CountLimits Limits(const DataStorage& d, int itemNo, std::int32_t packStock);

// Buys `count`: packs from `packStock` into `food` (10 each), items into
// ItemList; manastones and goods saved as one commit. nullopt (nothing
// changed) when the item is not sold here, the manastones do not cover it,
// or the count is negative or more than fits.
std::optional<ShopPurchase> Buy(DataStorage& d, int itemNo, int count, std::int32_t& packStock);

std::string RowInfo(const DataStorage& d, int itemNo);
std::string DialogInfo(const DataStorage& d, int itemNo);

}  // namespace exchange

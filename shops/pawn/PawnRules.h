// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/SortItem.h"
#include "state/DataStorage.h"

// The pawn shop buys the collected items (numbers 30 and up) at their
// catalogue value. The ticked items are kept as "I" + three digits each,
// in the order they were ticked ("I031I104").
namespace pawn {

constexpr int kFirstItem = 30;

// The list: every held collectible, sorted by `sortNo` / `sortFlg`.
std::vector<SortItem> CreateItemList(const DataStorage& d, int sortNo, int sortFlg);

std::string TickCode(int itemNo);  // "I031"
bool IsTicked(const std::string& checkList, int itemNo);
// Ticks an unticked item (appended) or unticks a ticked one (every copy removed).
void ToggleTick(std::string& checkList, int itemNo);

struct Sale {
    std::vector<int> items;  // SellItemList: each ticked item still held, once
    std::int64_t pieces = 0;
    std::int64_t total = 0;  // catalogue value × count, summed in 64 bits
};
// Works out the sale of every ticked collectible still held.
Sale WorkOutSale(const DataStorage& d, const std::string& checkList);

// True when the sale would take money past what the purse can hold (the
// 32-bit range): such a sale is refused and every item kept.
bool PassesPurse(const DataStorage& d, const Sale& sale);

enum class SaleOutcome { Nothing, Sold, PurseFull };
struct SaleResult {
    SaleOutcome outcome = SaleOutcome::Nothing;
    std::int64_t gained = 0;  // the whole total when sold
};

// Sells the sale of `checkList` as it stands: the items' counts become 0 and
// the money rises by the whole total (a sale may pass the money limit); both
// saved as one commit. Nothing changes when the total is 0 or less, or when
// the purse cannot hold it.
SaleResult Sell(DataStorage& d, const std::string& checkList);

}  // namespace pawn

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
    std::vector<int> items;      // SellItemList: each ticked item still held, once
    std::int64_t pieces = 0;
    std::int64_t total = 0;      // catalogue value × count, summed in 64 bits
};
// Works out the sale of every ticked collectible still held.
Sale WorkOutSale(const DataStorage& d, const std::string& checkList);

// Sells the sale of `checkList` as it stands: the items' counts become 0 and
// the money rises by the total, at most to the money limit; both saved as
// one commit. Returns the money gained; nullopt (nothing changed) when the
// total is 0 or less.
std::optional<std::int64_t> Sell(DataStorage& d, const std::string& checkList);

}  // namespace pawn

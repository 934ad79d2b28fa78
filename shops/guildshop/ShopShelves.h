// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <vector>

#include "state/DataStorage.h"

// The guild shop's shelves as they are saved: per shelf the item number on it
// (0 = empty) and the pieces on it. A sold-out shelf keeps its item number.
struct ShopShelves {
    std::vector<std::int32_t> ShopItemList;
    std::vector<std::int32_t> ShopItemCnt;

    int Count() const { return static_cast<int>(ShopItemList.size()); }
    // Pieces standing on shelves that hold an item.
    std::int64_t Pieces() const;
    bool Has(int shelf) const { return shelf >= 0 && shelf < Count(); }
};

// The shelf changes. Every change that touches both the shelves and the
// guild's stock or money lands in one commit with them, so a kill between the
// saves can never make items vanish or appear twice.
namespace GuildShop {

inline constexpr int kShelvesPerLevel = 2;
inline constexpr int kMaxLevel = 5;
inline constexpr std::int32_t kLevelUpPrice = 100'000;
inline constexpr std::int32_t kShelfMax = 99'999;

// A shelf sells an item at twice its catalogue price.
std::int64_t ShelfPrice(int itemNo);

// 2 shelves per shop level, levels 1..5 (a shop not built yet shows its first two).
int ShelfCount(std::int32_t level);

// Reads "ShopItemList" and "ShopItemCnt" and mends lists of the wrong length
// to 2 x GuildShopLevel entries: short lists gain empty shelves; an item
// standing past the last shelf moves onto a shelf of the same item or an
// empty one, else its pieces go back to the stock. Saves what it mended.
ShopShelves LoadShelves(DataStorage& data);
// Writes both lists, and the given game-state keys, as one commit.
void SaveShelves(DataStorage& data, const ShopShelves& shelves, std::initializer_list<std::string_view> dataKeys = {});

// Clears shelf s: its pieces go back to the stock, which stops at 99,999 (the
// rest is lost, as the shop has always done). Returns the pieces lost.
std::int64_t ClearShelf(DataStorage& data, ShopShelves& shelves, int shelf);
// Fills every stocked shelf from the guild's stock, up to 99,999 a shelf, in
// shelf order (two shelves of one item: the first takes the stock). Returns
// the shelves that changed.
std::vector<int> Replenish(DataStorage& data, ShopShelves& shelves);
// Two more shelves for 100,000 up to shop level 5; false (nothing changed)
// without the money or at level 5.
bool LevelUp(DataStorage& data, ShopShelves& shelves);

}  // namespace GuildShop

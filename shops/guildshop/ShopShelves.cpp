// SPDX-License-Identifier: MIT
#include "shops/guildshop/ShopShelves.h"

#include <algorithm>

#include "state/ItemCatalogue.h"
#include "state/StoredKeys.h"

std::int64_t ShopShelves::Pieces() const {
    std::int64_t sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (ShopItemList[i] > 0 && ShopItemCnt[i] > 0) sum += ShopItemCnt[i];
    return sum;
}

namespace GuildShop {
namespace {

constexpr const char* kListKey = stored_keys::Owned(stored_keys::Save, "ShopItemList");
constexpr const char* kCntKey = stored_keys::Owned(stored_keys::Save, "ShopItemCnt");

bool IsStockItem(const DataStorage& data, std::int32_t itemNo) {
    return itemNo > 0 && itemNo < static_cast<std::int32_t>(data.ItemList.size());
}

// Pieces going back to the stock in full: only the int32 range bounds them.
void ReturnInFull(DataStorage& data, std::int32_t itemNo, std::int64_t pieces) {
    if (IsStockItem(data, itemNo) && pieces > 0) data.ItemList[itemNo] = ClampedAdd(data.ItemList[itemNo], pieces, INT32_MAX);
}

// Finds room for an item standing past the last shelf; true when the stock changed.
bool Rehome(DataStorage& data, ShopShelves& s, int shelves, std::int32_t itemNo, std::int32_t pieces) {
    if (itemNo <= 0) return false;  // an empty shelf has nothing to keep
    pieces = std::max(pieces, 0);
    for (int i = 0; i < shelves; ++i) {
        if (s.ShopItemList[i] != itemNo) continue;
        // With 99,990 on the shelf and 30 moving in, the sum is 100,020: the shelf keeps 99,999
        // and 21 go back to the stock.
        const std::int64_t sum = std::int64_t{s.ShopItemCnt[i]} + pieces;
        s.ShopItemCnt[i] = static_cast<std::int32_t>(std::min<std::int64_t>(sum, kShelfMax));
        ReturnInFull(data, itemNo, sum - s.ShopItemCnt[i]);
        return sum > kShelfMax;
    }
    // Reached only when no kept shelf holds the item, so an item is not spread over a second shelf
    // while its own has room.
    for (int i = 0; i < shelves; ++i) {
        if (s.ShopItemList[i] != 0) continue;
        s.ShopItemList[i] = itemNo;
        s.ShopItemCnt[i] = pieces;
        return false;
    }
    ReturnInFull(data, itemNo, pieces);
    return pieces > 0;
}

}  // namespace

std::int64_t ShelfPrice(int itemNo) { return 2LL * ItemCatalogue::Price(itemNo); }

// Level 0 is clamped to 1 and gives 2 shelves; level 5 gives 10.
int ShelfCount(std::int32_t level) { return kShelvesPerLevel * std::clamp(level, 1, kMaxLevel); }

ShopShelves LoadShelves(DataStorage& data) {
    SaveStore& store = data.Store();
    ShopShelves s{store.GetIntList(kListKey, NewGameList(stored_keys::DefaultList(stored_keys::Save, "ShopItemList"))),
                  store.GetIntList(kCntKey, NewGameList(stored_keys::DefaultList(stored_keys::Save, "ShopItemCnt")))};
    const int n = ShelfCount(data.GuildShopLevel);
    const std::size_t longest = std::max(s.ShopItemList.size(), s.ShopItemCnt.size());
    if (s.ShopItemList.size() == static_cast<std::size_t>(n) && s.ShopItemCnt.size() == static_cast<std::size_t>(n)) return s;
    s.ShopItemList.resize(std::max<std::size_t>(longest, n), 0);
    s.ShopItemCnt.resize(s.ShopItemList.size(), 0);
    bool stockChanged = false;
    for (std::size_t i = n; i < s.ShopItemList.size(); ++i)
        stockChanged |= Rehome(data, s, n, s.ShopItemList[i], s.ShopItemCnt[i]);
    s.ShopItemList.resize(n);
    s.ShopItemCnt.resize(n);
    if (stockChanged) SaveShelves(data, s, {"ItemList"});
    else SaveShelves(data, s);
    return s;
}

void SaveShelves(DataStorage& data, const ShopShelves& shelves, std::initializer_list<std::string_view> dataKeys) {
    // The group lives until the function returns, so every write below falls inside it.
    SaveGroup group(data.Store());
    data.Store().SetIntList(kListKey, shelves.ShopItemList);
    data.Store().SetIntList(kCntKey, shelves.ShopItemCnt);
    for (std::string_view key : dataKeys) data.Save(key);
}

std::int64_t ClearShelf(DataStorage& data, ShopShelves& shelves, int shelf) {
    if (!shelves.Has(shelf) || shelves.ShopItemList[shelf] <= 0) return 0;
    const std::int32_t itemNo = shelves.ShopItemList[shelf];
    const std::int64_t pieces = std::max(shelves.ShopItemCnt[shelf], 0);
    std::int64_t lost = 0;
    if (IsStockItem(data, itemNo)) {
        const std::int64_t sum = data.ItemList[itemNo] + pieces;
        // With 99,990 in stock and 20 pieces coming back, the stock stops at 99,999 and 11 are
        // reported as lost.
        data.ItemList[itemNo] = ClampedAdd(data.ItemList[itemNo], pieces, DataStorage::kItemMax);
        lost = std::max<std::int64_t>(0, sum - data.ItemList[itemNo]);
    }
    shelves.ShopItemList[shelf] = 0;
    shelves.ShopItemCnt[shelf] = 0;
    SaveShelves(data, shelves, {"ItemList"});
    return lost;
}

std::vector<int> Replenish(DataStorage& data, ShopShelves& shelves) {
    std::vector<int> changed;
    for (int i = 0; i < shelves.Count(); ++i) {
        const std::int32_t itemNo = shelves.ShopItemList[i];
        if (!IsStockItem(data, itemNo) || data.ItemList[itemNo] < 1) continue;
        // A shelf with 99,000 and a stock of 2,000 ends at 99,999 and leaves 1,001. A sold-out
        // shelf is filled too, since it keeps its item number.
        const std::int64_t sum = std::int64_t{shelves.ShopItemCnt[i]} + data.ItemList[itemNo];
        const std::int64_t onShelf = std::min<std::int64_t>(sum, kShelfMax);
        shelves.ShopItemCnt[i] = static_cast<std::int32_t>(onShelf);
        data.ItemList[itemNo] = static_cast<std::int32_t>(sum - onShelf);
        changed.push_back(i);
    }
    if (!changed.empty()) SaveShelves(data, shelves, {"ItemList"});
    return changed;
}

bool LevelUp(DataStorage& data, ShopShelves& shelves) {
    if (data.GuildShopLevel >= kMaxLevel || data.money < kLevelUpPrice) return false;
    data.money -= kLevelUpPrice;
    data.GuildShopLevel += 1;
    // New shelves go on the end, so existing indexes stay valid, and the lists keep the length the
    // new level expects at the next load.
    for (int i = 0; i < kShelvesPerLevel; ++i) {
        shelves.ShopItemList.push_back(0);
        shelves.ShopItemCnt.push_back(0);
    }
    SaveShelves(data, shelves, {"money", "GuildShopLevel"});
    return true;
}

}  // namespace GuildShop

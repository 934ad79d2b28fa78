// SPDX-License-Identifier: MIT
#include <algorithm>

#include "app/sim/Strategy.h"
#include "production/mine/MineRules.h"
#include "shops/exchange/ExchangeGoods.h"
#include "shops/guildshop/ShopShelves.h"
#include "shops/pawn/PawnRules.h"
#include "shops/statue/LuckyWishes.h"

namespace sim_choice {

namespace {
std::int32_t Held(const DataStorage& d, int itemNo) {
    return itemNo >= 0 && itemNo < static_cast<int>(d.ItemList.size()) ? d.ItemList[itemNo] : 0;
}
}  // namespace

int RipeSeedHeld(const DataStorage& d, int growthLevel, std::int64_t seconds) {
    int quickest = 0;
    // Going down from the last seed makes the first ripe one the highest; meanwhile the quickest
    // unripe seed is kept as the fallback, the higher number staying on equal times.
    for (int seed = mine::kLastSeed; seed >= mine::kFirstSeed; --seed) {
        if (Held(d, seed) <= 0) continue;
        if (mine::GetMineTime(seed, growthLevel) <= seconds) return seed;
        if (!quickest || mine::GetMineTime(seed, growthLevel) < mine::GetMineTime(quickest, growthLevel)) quickest = seed;
    }
    return quickest;
}

int MostHeldOffShelf(const DataStorage& d, const ShopShelves& shelves) {
    int best = 0;
    for (int no = pawn::kFirstItem; no < static_cast<int>(d.ItemList.size()); ++no) {
        if (Held(d, no) <= 0 || (best && Held(d, no) <= Held(d, best))) continue;
        if (std::find(shelves.ShopItemList.begin(), shelves.ShopItemList.end(), no) != shelves.ShopItemList.end()) continue;
        best = no;
    }
    return best;
}

std::int32_t WishesWhileMana(const DataStorage& d) {
    if (d.mana <= 0) return 0;
    std::int32_t all = 0;
    for (int w = 1; w <= LuckyWishes::kCount; ++w) all |= LuckyWishes::BitValue(w);
    return all;
}

std::string PawnUntil(const DataStorage& d, std::int64_t target) {
    std::string ticks;
    std::int64_t value = d.money;
    // Whole holdings are counted: with 100 gold, a target of 500 and three pieces at 100, the
    // value reaches 400 and the search goes on. Each number is visited once, so the toggle never
    // clears an earlier tick.
    for (int no = pawn::kFirstItem; no < static_cast<int>(d.ItemList.size()) && value < target; ++no) {
        if (Held(d, no) <= 0) continue;
        pawn::ToggleTick(ticks, no);
        value += static_cast<std::int64_t>(d.GetItemPrice(no)) * Held(d, no);
    }
    return ticks;
}

int FoodPacksShort(const DataStorage& d, std::int64_t need, std::int32_t packStock) {
    const std::int64_t missing = need - d.food;
    if (missing <= 0) return 0;
    // Rounds up to whole packs: at 10 food a pack, 21 missing gives (21 + 9) / 10 = 3.
    const std::int64_t packs = (missing + exchange::kFoodPerPack - 1) / exchange::kFoodPerPack;
    const std::int64_t affordable = d.mana / exchange::GetItemPrice(exchange::kFood);
    return static_cast<int>(std::min({packs, static_cast<std::int64_t>(std::max(0, packStock)), affordable}));
}

}  // namespace sim_choice

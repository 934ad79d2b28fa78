// SPDX-License-Identifier: MIT
#include "app/sim/SimGame.h"
#include "shops/guildshop/PlacingDraft.h"
#include "shops/guildshop/ShopShelves.h"
#include "shops/guildshop/TimedSale.h"

// The guild shop: the sales since the last visit are read (and paid), the
// stocked shelves refilled, and every empty or sold-out shelf given a
// collectible the strategy picks, all of its pieces.
void SimGame::GuildShop(Random& random) {
    DataStorage& d = *data_;
    if (d.GuildShopLevel <= 0) return;
    ShopShelves shelves = GuildShop::LoadShelves(d);
    GuildShop::RunTimedSale(d, shelves, *time_, random);
    GuildShop::Replenish(d, shelves);
    for (int shelf = 0; shelf < shelves.Count(); ++shelf) {
        if (shelves.ShopItemList[shelf] > 0 && shelves.ShopItemCnt[shelf] > 0) continue;
        const int item = strategy_.PickShelfItem(d, shelves);
        if (item <= 0 || item >= static_cast<int>(d.ItemList.size())) continue;
        PlacingDraft draft = PlacingDraft::Open(shelves, shelf, item, d.ItemList[item]);
        draft.SetCount(draft.Limit());
        GuildShop::Place(d, shelves, shelf, draft);
    }
    time_->Mark(GuildShop::kDateKey);  // as on leaving the shop
}

// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "platform/Clock.h"
#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "shops/guildshop/ShopShelves.h"
#include "state/DataStorage.h"
#include "state/RealTime.h"

// A guild with its shop on memory stores, a fake clock and scripted draws.
struct ShopGuild {
    MemorySaveStore store;
    MemoryPrefStore prefs;
    FakeClock clock{ticks::FromCivil(2026, 12, 24, 9, 0, 0)};
    RealTime time{prefs, clock};
    ScriptedRandom random;
    DataStorage data{store};

    explicit ShopGuild(int level = 1) {
        data.Load("English");
        data.GuildShopLevel = level;
    }
    // Shelves as a save would hold them, read back through the shop.
    ShopShelves Shelves(std::vector<std::int32_t> items, std::vector<std::int32_t> counts) {
        store.SetIntList("ShopItemList", items);
        store.SetIntList("ShopItemCnt", counts);
        return GuildShop::LoadShelves(data);
    }
    std::vector<std::int32_t> SavedItems() { return store.GetIntList("ShopItemList", {}); }
    std::vector<std::int32_t> SavedCounts() { return store.GetIntList("ShopItemCnt", {}); }
    int SavedStock(int itemNo) { return store.GetIntList("ItemList", {}).at(itemNo); }
    // The last visit was `minutes` ago.
    void LastVisitMinutesAgo(int minutes) {
        time.Mark("GuildShopDate");
        clock.AdvanceSeconds(minutes * 60.0);
    }
    void Picks(int shelf, int times) {
        for (int i = 0; i < times; ++i) random.Ints({shelf});
    }
};

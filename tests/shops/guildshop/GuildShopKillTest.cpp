// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "platform/Clock.h"
#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "platform/SqliteSaveStore.h"
#include "platform/StoredTimestamp.h"
#include "shops/guildshop/PlacingDraft.h"
#include "shops/guildshop/ShopShelves.h"
#include "shops/guildshop/TimedSale.h"
#include "tests/quests/dayend/KillSwitchStore.h"
#include "tests/support/KillRounds.h"

namespace {

using Snapshot = KillRounds::Snapshot;
constexpr std::int64_t kNow = 639'000'000'000'000'000;  // a fixed moment in 2025

// Reads every key both as a number and as a list and joins the two, so one text form serves single
// values and lists alike. The fallback of -7 keeps a missing number apart from a stored 0.
Snapshot Take(const std::string& path) {
    SqliteSaveStore store(path);
    Snapshot s;
    for (const char* key : {"ShopItemList", "ShopItemCnt", "ItemList", "money", "GuildShopLevel"}) {
        std::string v = std::to_string(store.GetInt(key, -7));
        for (std::int32_t x : store.GetIntList(key, {})) v += "," + std::to_string(x);
        s[key] = v;
    }
    return s;
}

// Level 2: 30 herbs and 50 potions on the shelves, 40 herbs, 60 potions and
// 12 iron in stock, 150,000 gold.
void Prepare(const std::string& path) {
    SqliteSaveStore store(path);
    DataStorage d(store);
    d.Load("English");
    d.GuildShopLevel = 2;
    d.money = 150'000;
    d.ItemList[1] = 40;
    d.ItemList[2] = 60;
    d.ItemList[16] = 12;
    d.SaveAll({"GuildShopLevel", "money", "ItemList"});
    store.SetIntList("ShopItemList", {1, 2, 0, 0});
    store.SetIntList("ShopItemCnt", {30, 50, 0, 0});
}

using Action = std::function<void(DataStorage&, ShopShelves&)>;

long RunAction(const std::string& path, long killAt, const Action& action) {
    SqliteSaveStore sqlite(path);
    KillSwitchStore store(sqlite, 0);
    DataStorage d(store);
    d.Load("English");
    ShopShelves shelves = GuildShop::LoadShelves(d);
    // Armed only after the data and shelves are loaded, so the kill is aimed at the action and not
    // at the loading before it.
    store.Arm(killAt);
    action(d, shelves);
    return store.Writes();
}

// A fixed moment, a fixed seed and new preferences make each run draw the same sales. Without
// that, the same kill position could fall on a different write from run to run.
void Sale(DataStorage& d, ShopShelves& s) {
    MemoryPrefStore prefs;
    FakeClock clock(kNow);
    prefs.SetString(GuildShop::kDateKey, stored_timestamp::Encode(kNow - 180LL * 60 * ticks::kPerSecond));
    RealTime time(prefs, clock);
    SeededRandom random(3);
    GuildShop::RunTimedSale(d, s, time, random);
}

struct ActionCase {
    const char* what;
    Action action;
};

TEST(GuildShopKill, AKillAtAnyWriteNeverLosesNorDoublesItemsOrMoney) {
    const ActionCase cases[] = {
        {"placing iron on the empty shelf",
         [](DataStorage& d, ShopShelves& s) {
             PlacingDraft draft = PlacingDraft::Open(s, 2, 16, d.ItemList[16]);
             draft.SetCount(5);
             GuildShop::Place(d, s, 2, draft);
         }},
        {"replacing the herbs with iron",
         [](DataStorage& d, ShopShelves& s) { GuildShop::Place(d, s, 0, PlacingDraft::Open(s, 0, 16, d.ItemList[16])); }},
        {"clearing the potions", [](DataStorage& d, ShopShelves& s) { GuildShop::ClearShelf(d, s, 1); }},
        {"replenishing", [](DataStorage& d, ShopShelves& s) { GuildShop::Replenish(d, s); }},
        {"adding shelves", [](DataStorage& d, ShopShelves& s) { GuildShop::LevelUp(d, s); }},
        {"three hours of sales", Sale},
    };
    // Iterating by reference matters: the name below is formed from the element's position in the
    // array.
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda holds `c` by reference, which works because `rounds` ends with the same pass
        // of the loop.
        KillRounds rounds{Prepare, [&c](const std::string& path, long killAt) { return RunAction(path, killAt, c.action); },
                          Take};
        // `&c - cases` is the case's index, so the six cases run under separate names, shop0 to
        // shop5.
        rounds.Check("shop" + std::to_string(&c - cases));
    }
}

}  // namespace

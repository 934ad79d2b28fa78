// SPDX-License-Identifier: MIT
#include "app/AwaySummary.h"

#include <algorithm>

#include "members/bar/BarCountdown.h"
#include "platform/Random.h"
#include "platform/ScratchPrefs.h"
#include "production/forest/ForestKeep.h"
#include "production/forest/ForestRules.h"
#include "production/mine/MineSlots.h"
#include "shell/home/TreasureBox.h"
#include "shops/exchange/ExchangeGoods.h"
#include "shops/general/GeneralGoods.h"
#include "shops/guildshop/TimedSale.h"
#include "state/MoneyRules.h"
#include "state/RealTime.h"
#include "state/StoredKeys.h"

namespace {

using Place = AwayLine::Place;

// Minutes / seconds since `key`, 0 when there is none (each place then
// starts counting when it opens).
std::int64_t MinutesSince(RealTime& time, const char* key) { return time.Read(key) ? time.ElapsedMinutes(key) : 0; }
std::int64_t SecondsSince(RealTime& time, const char* key) { return time.Read(key) ? time.ElapsedSeconds(key) : 0; }

void TreasureBox(RealTime& time, AwayReport& r) {
    if (time.Read(TreasureBoxTimer::kDateKey) && time.ElapsedMinutes(TreasureBoxTimer::kDateKey) >= TreasureBoxTimer::kMinutes)
        r.lines.push_back({Place::TreasureBox, 1, 0, true});
}

void Forest(const DataStorage& d, SaveStore& save, PrefStore& prefs, RealTime& time, AwayReport& r) {
    if (d.Total_Day <= 1) return;  // not open yet
    const int capacity = forest::GetPantryMax(forest::ReadLevels(save).pantry);
    const int stored = prefs.GetInt(forest::kPantryFoodKey, 0);
    const std::int64_t minutes = MinutesSince(time, forest::kLeaveDateKey);
    const int least = forest::LeastPantry(stored, capacity, minutes);
    if (least <= 0) return;
    // Full is exact; below it the draws to come can only add.
    r.lines.push_back({Place::Forest, least, capacity, least >= capacity || minutes <= 0});
}

void Mine(DataStorage& d, SaveStore& save, PrefStore& prefs, RealTime& time, AwayReport& r) {
    if (d.QuestBossMax <= 2) return;
    MineSlots slots(d, save, prefs, time);
    slots.Load();
    slots.Grow(SecondsSince(time, MineSlots::kPassageKey));
    std::int64_t ripe = 0, next = 0;
    for (int k = 0; k < MineSlots::kSlotCount; ++k) {
        if (!slots.Usable(k)) continue;
        if (slots.Ready(k)) ++ripe;
        else if (slots.Growing(k) && (next == 0 || slots.time[k] < next)) next = slots.time[k];
    }
    if (ripe > 0) r.lines.push_back({Place::Mine, ripe, next, true});
}

void GuildShopSale(const DataStorage& d, SaveStore& save, RealTime& time, AwayReport& r) {
    if (d.GuildShopLevel <= 0) return;
    const std::size_t n = static_cast<std::size_t>(GuildShop::ShelfCount(d.GuildShopLevel));
    // Read as they stand, not mended: the shop mends and saves them when it opens.
    ShopShelves shelves{save.GetIntList(stored_keys::Owned(stored_keys::Save, "ShopItemList"), {0, 0}),
                        save.GetIntList(stored_keys::Owned(stored_keys::Save, "ShopItemCnt"), {0, 0})};
    shelves.ShopItemList.resize(n, 0);
    shelves.ShopItemCnt.resize(n, 0);
    const std::int64_t minutes = MinutesSince(time, GuildShop::kDateKey);
    const std::int64_t capacity = std::clamp<std::int64_t>(minutes, 0, GuildShop::kMaxMinutes) * d.GuildShopLevel;
    const std::int64_t pieces = shelves.Pieces();
    if (pieces < 1 || capacity < 1) return;
    if (pieces <= capacity) {
        // Everything sells, without a draw: the sale itself, on a copy.
        SeededRandom unused(0);
        const GuildShop::SaleReport sale =
            GuildShop::SellFromShelves(shelves, minutes, d.GuildShopLevel, unused, money_rules::SaleRoom(d.money));
        std::int64_t sold = 0;
        for (const GuildShop::SaleLine& line : sale.lines) sold += line.pieces;
        if (sold > 0) r.lines.push_back({Place::GuildShop, sold, sale.total, true});
        return;
    }
    // The draws pick the shelves: the number sold and the shelves' average
    // price give an estimate.
    std::int64_t value = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (shelves.ShopItemList[i] > 0 && shelves.ShopItemCnt[i] > 0)
            value += shelves.ShopItemCnt[i] * GuildShop::ShelfPrice(shelves.ShopItemList[i]);
    const std::int64_t batch = GuildShop::BatchSize(capacity);
    const std::int64_t sold = std::min(pieces, capacity / batch * batch);
    const std::int64_t gold = std::min(value * sold / pieces, money_rules::SaleRoom(d.money));
    r.lines.push_back({Place::GuildShop, sold, gold, false});
}

void Bar(RealTime& time, PrefStore& prefs, AwayReport& r) {
    BarCountdown countdown(time, prefs);
    countdown.Open();
    if (countdown.CostMana() == 0) r.lines.push_back({Place::Bar, 0, 0, true});
}

void Stock(Place place, const TimedStock& stock, RealTime& time, PrefStore& prefs, AwayReport& r) {
    const std::int32_t before = std::clamp<std::int32_t>(prefs.GetInt(stock.stockKey, stock.initial), 0, stock.cap);
    const std::int32_t now = stock.Refill(time, prefs);
    if (now > before) r.lines.push_back({place, now, now - before, true});
}

}  // namespace

AwayReport ReadAwayReport(DataStorage& data, SaveStore& save, PrefStore& prefs, const Clock& clock) {
    ScratchPrefs scratch(prefs);
    RealTime time(scratch, clock);
    AwayReport r;
    r.minutesAway = time.Read(kHomeLeftKey) ? time.ElapsedMinutes(kHomeLeftKey) : -1;
    TreasureBox(time, r);
    Forest(data, save, scratch, time, r);
    Mine(data, save, scratch, time, r);
    GuildShopSale(data, save, time, r);
    Bar(time, scratch, r);
    Stock(Place::GeneralStore, general_store::kFoodStock, time, scratch, r);
    Stock(Place::Exchange, exchange::kPackStock, time, scratch, r);
    return r;
}

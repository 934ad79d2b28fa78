// SPDX-License-Identifier: MIT
#include "app/sim/SimGame.h"
#include "shops/exchange/ExchangeGoods.h"
#include "shops/pawn/PawnRules.h"
#include "shops/statue/LuckyWishes.h"

// The lucky statue: each wish switched to what the strategy wants.
void SimGame::Statue() {
    DataStorage& d = *data_;
    if (d.LuckyStatue <= 0) return;
    const std::int32_t wanted = strategy_.PickWishes(d);
    for (int w = 1; w <= LuckyWishes::kCount; ++w)
        if (LuckyWishes::IsOn(d.LuckyFlg, w) != LuckyWishes::IsOn(wanted, w)) LuckyWishes::Toggle(d, w);
}

// The pawn shop: the collectibles the strategy ticks are sold.
void SimGame::Pawn() {
    const std::string ticks = strategy_.PickPawnSale(*data_);
    if (!ticks.empty()) pawn::Sell(*data_, ticks);
}

// The exchange: food for manastones, from the packs on sale.
void SimGame::Exchange() {
    DataStorage& d = *data_;
    std::int32_t stock = exchange::kPackStock.Refill(*time_, *prefs_);
    const int packs = strategy_.FoodPacksToTrade(d, d.GetQuestTotalFood(), stock);
    if (packs > 0) exchange::Buy(d, exchange::kFood, packs, stock);
    exchange::kPackStock.Store(*time_, *prefs_, stock);
}

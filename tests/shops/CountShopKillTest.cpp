// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shops/exchange/ExchangeGoods.h"
#include "shops/general/GeneralGoods.h"
#include "tests/support/KillableVisit.h"

namespace {

// Rich in gold and manastones, both shops' stock stored a while ago.
void Shopper(SqliteStores& stores, DataStorage& d) {
    d.money = 100'000;
    d.mana = 5'000;
    d.food = 100;
    d.SaveAll({"money", "mana", "food"});
    stores.prefs->SetInt(general_store::kFoodStock.stockKey, 300);
    stores.prefs->SetString(general_store::kFoodStock.dateKey, KillableVisit::Ago(20));
    stores.prefs->SetInt(exchange::kPackStock.stockKey, 50);
    stores.prefs->SetString(exchange::kPackStock.dateKey, KillableVisit::Ago(20));
}

TEST(CountShopKill, TheWholeStockBoughtIsNeverGivenBackNorPaidTwice) {
    const struct {
        const char* what;
        const TimedStock& stock;
        std::optional<ShopPurchase> (*buy)(DataStorage&, int, int, std::int32_t&);
        int itemNo;
        int count;
    } cases[] = {
        {"the general store's food", general_store::kFoodStock, general_store::Buy, general_store::kFood, 300},
        {"the exchange's food packs", exchange::kPackStock, exchange::Buy, exchange::kFood, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KillableVisit::Check(c.what, Shopper, [&c](KillableVisit::Game& g) {
            std::int32_t stock = c.stock.Refill(g.time, g.stores.prefs);
            const auto bought = c.stock.Sell(g.stores.save, g.time, g.stores.prefs, stock,
                                             [&] { return c.buy(g.data(), c.itemNo, c.count, stock); });
            EXPECT_TRUE(bought.has_value());
            EXPECT_EQ(stock, 0);
        });
    }
}

}  // namespace

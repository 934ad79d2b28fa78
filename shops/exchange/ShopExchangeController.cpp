// SPDX-License-Identifier: MIT
#include "shops/exchange/ShopExchangeController.h"

#include "kit/Scenes.h"
#include "shops/exchange/ExchangeGoods.h"

namespace {

CountShop Exchange() {
    using namespace exchange;
    CountShop s;
    s.scene = scenes::kShopExchange;
    s.currency = CountShop::Currency::Mana;
    s.rowItems.assign(std::begin(kRowItems), std::end(kRowItems));
    s.foodStock = kPackStock;  // packs of 10 food
    s.foodUnit = "×10";
    s.foodCaption = "[10]";
    s.purchaseSound = ShopExchangeController::kPurchaseSound;
    s.rules = {GetItemPrice, RowLocked, CanOpen, Limits, Buy, RowInfo, DialogInfo};
    return s;
}

}  // namespace

ShopExchangeController::ShopExchangeController(Context& ctx) : CountShopScreen(ctx, Exchange()) {}

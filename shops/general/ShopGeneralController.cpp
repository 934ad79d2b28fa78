// SPDX-License-Identifier: MIT
#include "shops/general/ShopGeneralController.h"

#include "kit/Scenes.h"
#include "shops/general/GeneralGoods.h"

namespace {

CountShop GeneralStore() {
    using namespace general_store;
    CountShop s;
    s.scene = scenes::kShopGeneral;
    s.rowItems.assign(std::begin(kRowItems), std::end(kRowItems));
    s.foodStock = kFoodStock;  // for money, the default currency
    s.purchaseSound = ShopGeneralController::kPurchaseSound;
    s.rules = {GetItemPrice, RowCovered, CanOpen, Limits, Buy, RowInfo, DialogInfo};
    return s;
}

}  // namespace

ShopGeneralController::ShopGeneralController(Context& ctx) : CountShopScreen(ctx, GeneralStore()) {}

/*
 * Fills a CountShop record with the store's rows, food stock, purchase sound and rule functions,
 * then hands it to CountShopScreen; the controller adds no behaviour of its own.
 */
#include "shops/general/ShopGeneralController.h"

#include "shops/general/GeneralGoods.h"

namespace {

CountShop GeneralStore() {
    using namespace general_store;
    CountShop s;
    s.scene = "ShopGeneralForm";
    s.rowItems.assign(std::begin(kRowItems), std::end(kRowItems));
    s.foodStock = kFoodStock;  // for money, the default currency
    s.purchaseSound = ShopGeneralController::kPurchaseSound;
    s.rules = {GetItemPrice, RowCovered, CanOpen, Limits, Buy, RowInfo, DialogInfo};
    return s;
}

}  // namespace

ShopGeneralController::ShopGeneralController(Context& ctx) : CountShopScreen(ctx, GeneralStore()) {}

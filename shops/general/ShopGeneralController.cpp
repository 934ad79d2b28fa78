#include "shops/general/ShopGeneralController.h"

#include "shops/general/GeneralGoods.h"

namespace {

CountShop GeneralStore() {
    using namespace general_store;
    CountShop s;
    s.scene = "ShopGeneralForm";
    s.titleEn = "General shop";
    s.titleJa = "雑貨屋";
    s.rowItems.assign(std::begin(kRowItems), std::end(kRowItems));
    s.currency = CountShop::Currency::Money;
    s.foodStock = kFoodStock;
    s.purchaseSound = ShopGeneralController::kPurchaseSound;
    s.price = GetItemPrice;
    s.covered = RowCovered;
    s.canOpen = CanOpen;
    s.limits = Limits;
    s.buy = Buy;
    s.rowInfo = RowInfo;
    s.dialogInfo = DialogInfo;
    return s;
}

}  // namespace

ShopGeneralController::ShopGeneralController(Context& ctx) : CountShopScreen(ctx, GeneralStore()) {}

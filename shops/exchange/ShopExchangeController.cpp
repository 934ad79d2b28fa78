#include "shops/exchange/ShopExchangeController.h"

#include "shops/exchange/ExchangeGoods.h"

namespace {

CountShop Exchange() {
    using namespace exchange;
    CountShop s;
    s.scene = "ShopExchangeForm";
    s.titleEn = "Exchange shop";
    s.titleJa = "交換屋";
    s.rowItems.assign(std::begin(kRowItems), std::end(kRowItems));
    s.currency = CountShop::Currency::Mana;
    s.foodStock = kPackStock;
    s.foodUnit = "×10";
    s.foodCaption = "[10]";
    s.purchaseSound = ShopExchangeController::kPurchaseSound;
    s.price = GetItemPrice;
    s.covered = RowLocked;
    s.canOpen = CanOpen;
    s.limits = Limits;
    s.buy = Buy;
    s.rowInfo = RowInfo;
    s.dialogInfo = DialogInfo;
    return s;
}

}  // namespace

ShopExchangeController::ShopExchangeController(Context& ctx) : CountShopScreen(ctx, Exchange()) {}

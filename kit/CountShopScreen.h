// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/CountEntry.h"
#include "kit/CountLimits.h"
#include "kit/CountSale.h"
#include "kit/GoodsRow.h"
#include "kit/PlaceScreen.h"
#include "kit/PurchaseDialog.h"
#include "kit/TimedStock.h"
#include "kit/effects/EffectList.h"
#include "state/RealTime.h"

// The rules of a shop that sells by count, as plain functions: each such
// shop's goods module has the same seven, so a shop lists them in one line.
struct CountShopRules {
    int (*price)(int itemNo);
    bool (*covered)(const DataStorage&, int itemNo, std::int32_t stock);
    bool (*canOpen)(const DataStorage&, int itemNo, std::int32_t stock);
    CountLimits (*limits)(const DataStorage&, int itemNo, std::int32_t stock);
    std::optional<ShopPurchase> (*buy)(DataStorage&, int itemNo, int count, std::int32_t& stock);
    std::string (*rowInfo)(const DataStorage&, int itemNo);
    std::string (*dialogInfo)(const DataStorage&, int itemNo);
};

// What a shop that sells by count is made of (the general store, the
// exchange): its goods, its currency, its food stock over real time, and
// its rules. Its title is the place name of its scene.
struct CountShop {
    using Currency = CountSale::Currency;

    std::string scene;
    std::vector<int> rowItems;  // item numbers of ItemNode1.., after the food row
    Currency currency = Currency::Money;
    TimedStock foodStock;
    std::string foodUnit;     // after the food's name: "" or "×10"
    std::string foodCaption;  // on the dialog's food picture: "" or "[10]"
    std::string purchaseSound;
    CountShopRules rules{};
};

// The screen of such a shop: FoodNode and ItemNode1.. (goods rows), the
// purchase dialog "ConfPanel" with the kit's count entry, and the number
// entry "InputPanel" opened from the dialog's count. The food stock is
// worked out when the shop opens and stored with its moment on pause, on
// close and with every purchase; the purchase itself is the shop's rule.
class CountShopScreen : public PlaceScreen {
public:
    static constexpr const char* kClickSound = "se_click";
    static constexpr int kFood = 200;

    CountShopScreen(Context& ctx, CountShop shop);
    void Update(float dt) override { effects_.Update(dt); }

    void BtnItemSelect(int itemNo);
    void BtnMinus() { count_.Minus(); }
    void BtnPlus() { count_.Plus(); }
    void BtnPlusMax() { count_.Max(); }
    // The number entry: opened with the count, it takes a typed count (its
    // digits; 0 gives 1, more than the limits allow gives the most they do).
    void BtnInputCnt();
    void BtnItemAccept();
    void BtnItemClose();
    int GetItemPrice(int itemNo) const { return shop_.rules.price(itemNo); }

    int SelectItem = 0;
    int SelectCnt = 0;
    int SelectPrice = 0;
    std::int32_t FoodStock = 0;

protected:
    void BuildContent() override;
    void OnOpened() override;
    void OnPause() override { StoreStock(); }
    void OnClose() override { StoreStock(); }

private:
    std::int32_t Budget();
    int RowItem(int row) const { return row == 0 ? kFood : shop_.rowItems[row - 1]; }
    void DrawRows();
    void CountChanged(std::int32_t count);
    void ShowCount();
    void StoreStock();
    CountShop shop_;
    EffectList effects_;
    RealTime time_;
    kit::CountEntry count_;
    std::optional<kit::PurchaseDialog> dialog_;  // built by BuildContent
    std::optional<kit::CountInputPanel> input_;
    std::vector<kit::GoodsRow> rows_;  // the food row first, then the goods in order
};

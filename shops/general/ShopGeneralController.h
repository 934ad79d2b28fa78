// SPDX-License-Identifier: MIT
#pragma once
#include "kit/CountShopScreen.h"

// The general store "ShopGeneralForm": food from a stock that refills over
// real time while the shop is closed (10 a minute up to 10,000), healing
// potions and ore seeds, bought for money through a dialog with a count.
class ShopGeneralController final : public CountShopScreen {
public:
    static constexpr const char* kPurchaseSound = "se_buy";
    explicit ShopGeneralController(Context& ctx);
};

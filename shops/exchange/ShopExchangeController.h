// SPDX-License-Identifier: MIT
#pragma once
#include "kit/CountShopScreen.h"

// The exchange "ShopExchangeForm": what money cannot buy, for manastones.
// Packs of 10 food from a stock that refills over real time while the shop
// is closed (1 a minute up to 500), the forest and mine materials, the
// training potions and the reincarnation stone.
class ShopExchangeController final : public CountShopScreen {
public:
    static constexpr const char* kPurchaseSound = "se_exchange_buy";
    explicit ShopExchangeController(Context& ctx);
};

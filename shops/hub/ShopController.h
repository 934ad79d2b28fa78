// SPDX-License-Identifier: MIT
#pragma once
#include "kit/PlaceScreen.h"

// The shop hub "ShopForm": the town's shops of the scene table, one row each. It starts the
// shop music that plays on into the shops. The reincarnation shop stays
// covered until the 15th quest is open.
class ShopController final : public PlaceScreen {
public:
    explicit ShopController(Context& ctx);

    // A press on row 1..6.
    void BtnShopNode(int row);

protected:
    void BuildContent() override;
    void OnOpened() override;

private:
    Widget* rebirthMask_ = nullptr;  // over the reincarnation shop's row until it opens
};

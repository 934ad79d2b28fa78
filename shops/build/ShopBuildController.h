// SPDX-License-Identifier: MIT
#pragma once
#include "kit/PlaceScreen.h"
#include "kit/effects/EffectList.h"

// The builder "ShopBuildForm": dormitory and smithy levels and the three
// buildings, each bought for money after a confirmation.
class ShopBuildController final : public PlaceScreen {
public:
    static constexpr const char* kPurchaseSound = "se_build_purchase";

    explicit ShopBuildController(Context& ctx);
    void Update(float dt) override { effects_.Update(dt); }

    void BtnBuildSelect(int row);
    void BtnBuildAccept();
    void BtnBuildClose();

    int SelectBuild = 0;
    int SelectPrice = 0;

protected:
    void BuildContent() override;
    void OnOpened() override;

private:
    void DrawRow(int row);
    void DrawRows();  // and the line of a list with nothing left to build
    EffectList effects_;
};

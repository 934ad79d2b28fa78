// SPDX-License-Identifier: MIT
#pragma once
#include <optional>

#include "kit/Dialogs.h"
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
    // One building's row: what it is, its price, and the mask while it is locked.
    struct Row {
        Widget& node;
        Widget& name;
        Widget& info;
        Widget& price;
        Widget& mask;
    };
    // The purchase question with the building's picture and price.
    struct ConfPanel {
        kit::ConfirmDialog dialog;
        Widget& icon;
        Widget& price;
    };
    struct Widgets {
        Row rows[5];
        Widget& allBuilt;  // the line of a list with nothing left to build
        ConfPanel conf;
    };

    void DrawRow(int row);
    void DrawRows();  // and the line of a list with nothing left to build
    EffectList effects_;
    std::optional<Widgets> ui_;
};

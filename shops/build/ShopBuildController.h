#pragma once
#include <string>

#include "platform/Screen.h"
#include "kit/ButtonController.h"
#include "kit/StatusBar.h"
#include "kit/effects/EffectList.h"
#include "state/Context.h"

// The builder "ShopBuildForm": dormitory and smithy levels and the three
// buildings, each bought for money after a confirmation.
class ShopBuildController final : public Screen {
public:
    static constexpr const char* kPurchaseSound = "se_build_purchase";

    explicit ShopBuildController(Context& ctx);
    void Open() override;
    void Update(float dt) override { effects_.Update(dt); }
    void Back() override { shell_.Back(); }

    void BtnBuildSelect(int row);
    void BtnBuildAccept();
    void BtnBuildClose();

    // The text of the current language, wrapped in a colour tag when
    // `colour` is not empty.
    std::string GetTextLanguage(const std::string& ja, const std::string& en, const std::string& colour) const;

    int SelectBuild = 0;
    int SelectPrice = 0;

private:
    void BuildLayout();
    void DrawRow(int row);
    Context& ctx_;
    ButtonController shell_;
    StatusBar status_;
    EffectList effects_;
};

#pragma once
#include <cstdint>
#include <string>

#include "platform/Screen.h"
#include "kit/ButtonController.h"
#include "kit/StatusBar.h"
#include "kit/effects/EffectList.h"
#include "state/Context.h"
#include "state/RealTime.h"

// The general store "ShopGeneralForm": food from a stock that refills over
// real time while the shop is closed, healing potions and ore seeds, bought
// for money through a dialog with a count.
class ShopGeneralController final : public Screen {
public:
    static constexpr const char* kClickSound = "se_click";
    static constexpr const char* kPurchaseSound = "se_buy";

    explicit ShopGeneralController(Context& ctx);
    void Open() override;
    void Update(float dt) override { effects_.Update(dt); }
    void Close() override;
    void Pause() override;
    void Back() override { shell_.Back(); }

    void BtnItemSelect(int itemNo);
    void BtnMinus();
    void BtnPlus();
    void BtnPlusMax();
    void BtnInputCnt();
    void BtnInputCntAccept();
    void BtnInputCntClose();
    void BtnItemAccept();
    void BtnItemClose();

    int GetItemPrice(int itemNo) const;
    std::string GetTextLanguage(const std::string& ja, const std::string& en, const std::string& colour) const;

    int SelectItem = 0;
    int SelectCnt = 0;
    int SelectPrice = 0;
    std::int32_t FoodStock = 0;

private:
    void BuildLayout();
    void DrawRows();
    void DrawCount();
    void StoreStock();
    Context& ctx_;
    ButtonController shell_;
    StatusBar status_;
    EffectList effects_;
    RealTime time_;
};

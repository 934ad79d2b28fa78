#pragma once
#include <cstdint>
#include <string>

#include "kit/CountEntry.h"
#include "kit/StandardScreen.h"
#include "kit/effects/EffectList.h"
#include "state/RealTime.h"

// The general store "ShopGeneralForm": food from a stock that refills over
// real time while the shop is closed, healing potions and ore seeds, bought
// for money through a dialog with a count.
class ShopGeneralController final : public StandardScreen {
public:
    static constexpr const char* kClickSound = "se_click";
    static constexpr const char* kPurchaseSound = "se_buy";

    explicit ShopGeneralController(Context& ctx);
    void Update(float dt) override { effects_.Update(dt); }

    void BtnItemSelect(int itemNo);
    void BtnMinus() { count_.Minus(); }
    void BtnPlus() { count_.Plus(); }
    void BtnPlusMax() { count_.Max(); }
    void BtnItemAccept();
    void BtnItemClose();

    int GetItemPrice(int itemNo) const;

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
    void DrawRows();
    void CountChanged(std::int32_t count);
    void StoreStock();
    EffectList effects_;
    RealTime time_;
    kit::CountEntry count_;
};

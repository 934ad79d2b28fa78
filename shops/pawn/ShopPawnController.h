// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "kit/PlaceScreen.h"
#include "kit/effects/EffectList.h"

// The pawn shop "ShopPawnForm": a sortable list of the collected items held;
// the ticked ones are sold whole in one sale. The ticks and the sort order
// are kept in the preference store between visits.
class ShopPawnController final : public PlaceScreen {
public:
    static constexpr const char* kSaleSound = "se_pawn_sell";

    explicit ShopPawnController(Context& ctx);
    void Update(float dt) override { effects_.Update(dt); }

    void BtnSortFlg();
    void DdSortChange(int value);
    void BtnSelectNode(int itemNo);
    void BtnSellConf();
    void BtnSellAccept();
    void BtnSellClose();

    int pawnSortFlg = 0;
    int pawnSortNo = 0;
    std::string pawnCheckList;
    std::int64_t itemPrice = 0;

protected:
    // The sort settings and ticks are written as they change; the kit saves
    // the preference store on pause and close.
    void BuildContent() override;
    void OnOpened() override;

private:
    void CreateItemList();
    void DrawSortIcon();
    void ShowPurseFull(bool full);
    EffectList effects_;
};

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "kit/ButtonController.h"
#include "kit/StatusBar.h"
#include "kit/effects/EffectList.h"
#include "state/Context.h"

// The pawn shop "ShopPawnForm": a sortable list of the collected items held;
// the ticked ones are sold whole in one sale. The ticks and the sort order
// are kept in the preference store between visits.
class ShopPawnController final : public Screen {
public:
    static constexpr const char* kSaleSound = "se_pawn_sell";

    explicit ShopPawnController(Context& ctx);
    void Open() override;
    void Update(float dt) override { effects_.Update(dt); }
    void Close() override { ctx_.prefs.Save(); }
    void Pause() override { ctx_.prefs.Save(); }
    void Back() override { shell_.Back(); }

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
    std::vector<int> SellItemList;

private:
    void BuildLayout();
    void CreateItemList();
    void DrawSortIcon();
    Context& ctx_;
    ButtonController shell_;
    StatusBar status_;
    EffectList effects_;
};

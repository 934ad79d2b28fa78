// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "kit/Dialogs.h"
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
    // The sale's question: how many pieces, the total, and Yes only while
    // the purse can hold it.
    struct ConfPanel {
        kit::ConfirmDialog dialog;
        Widget& count;
        Widget& price;
    };
    struct Widgets {
        Widget& sort;      // DbSort
        Widget& sortIcon;  // BtnSortFlg's arrow
        Widget& list;      // PawnList
        ConfPanel conf;
    };

    void CreateItemList();
    void DrawSortIcon();
    void ShowPurseFull(bool full);
    EffectList effects_;
    std::optional<Widgets> ui_;
    std::map<int, Widget*> ticks_;  // each listed item's tick, by item number, as the list was last made
};

// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/CountEntry.h"
#include "kit/PlaceScreen.h"
#include "kit/PurchaseDialog.h"
#include "kit/effects/EffectList.h"
#include "shops/guildshop/GuildShopLayout.h"
#include "shops/guildshop/PlacingDraft.h"
#include "shops/guildshop/ShopShelves.h"
#include "shops/guildshop/TimedSale.h"
#include "state/RealTime.h"

// The guild shop ("GuildShopForm"), reached from the guild home: shelves the
// player stocks from the guild's items, which sell over real time while the
// player is away. What sold since the last visit is paid and reported when
// the screen opens; time spent on the screen sells nothing.
class GuildShopController final : public PlaceScreen {
public:
    static constexpr const char* kMusic = "guildshop";
    static constexpr const char* kClickSound = "se_select";
    static constexpr const char* kCoinSound = "se_coin";
    static constexpr const char* kReplenishSound = "se_replenish";

    explicit GuildShopController(Context& ctx);
    void Update(float dt) override { effects_.Update(dt); }

    // Shelf list and item list.
    void BtnSelectShelf(int shelf);
    void BtnShelfBack();
    void BtnSortFlg();
    void DdSortChange(int value);
    // Placing dialog (its count comes from the count entry).
    void BtnSelectItem(int itemNo);
    // The number entry opened from the dialog's count: filled in with the
    // count, it takes a typed count (0 gives 1, more than the total gives the
    // total); text with no number keeps it open and changes nothing.
    void BtnInputCnt();
    void BtnConfAccept();
    void BtnConfClose();
    void BtnEmptyShelf();
    void BtnReplenishAccept();
    // Shelf level-up.
    void BtnLevelConf();
    void BtnLevelAccept();
    void BtnLevelClose();
    void SalePanelClose();

    const ShopShelves& Shelves() const { return shelves_; }
    int SelectShelf = -1;
    int shopSortFlg = 0;
    int shopSortNo = 0;
    PlacingDraft draft;

protected:
    void BuildContent() override;
    void OnOpened() override;
    void OnPause() override;
    void OnClose() override;

private:
    void BindButtons();
    void CreateShelfList();
    void CreateItemList();
    void ShowItemMode(bool itemMode);
    void ShowSale(const GuildShop::SaleReport& report, std::int32_t gained);
    void DrawSortIcon();
    void DrawDraft();
    void Play(const char* sound);
    void FloatMoney(std::int64_t amount);

    RealTime time_;
    ShopShelves shelves_;
    kit::CountEntry count_;
    std::optional<GuildShopLayout::Widgets> ui_;  // built by BuildContent
    std::vector<Widget*> shelfCounts_;            // each shelf row's count, while the shelves are listed
    EffectList effects_;
};

// SPDX-License-Identifier: MIT
#pragma once
#include "kit/PlaceScreen.h"
#include "state/MemberData.h"

// The reincarnation shop ("ShopRebornForm"), reached from the shop hub once
// quest 15 is open: a member of level 90 or more starts again at level 1 for
// one Reincarnation stone, keeping a share of the stats that grows with each
// rebirth.
class ShopRebornController final : public PlaceScreen {
public:
    static constexpr const char* kRebornSound = "se_reborn";

    explicit ShopRebornController(Context& ctx);

    void BtnSelectConf(int index);
    void BtnConfAccept();
    void BtnConfClose();
    void BtnRebornClose();

    int SelectNode = 0;

protected:
    void BuildContent() override;
    void OnOpened() override;

private:
    void BuildHeader(Widget& content);
    void BuildConfPanel();
    void BuildRebornPanel();
    void CreateMemberList();
    void DrawStones();
    void ShowReborn(const MemberData& m);
};

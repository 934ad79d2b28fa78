// SPDX-License-Identifier: MIT
#pragma once
#include <map>
#include <optional>

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/PlaceScreen.h"
#include "kit/ScreenFrame.h"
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
    // The stone counter in the header strip.
    struct Stones {
        Widget& title;
        Widget& count;
    };
    // The question, with the price in stones under its message.
    struct ConfPanel {
        kit::ConfirmDialog dialog;
        Widget& price;
    };
    // The member as reborn: the card, its rebirth count and the EXP line in
    // place of the skills (which stay as they were).
    struct RebornPanel {
        layout::ModalWindow modal;
        kit::MemberCard card;
        Widget& exp;
    };
    struct Widgets {
        Stones stones;
        Widget& list;
        ConfPanel conf;
        RebornPanel reborn;
    };

    Stones BuildHeader(Widget& content);
    ConfPanel BuildConfPanel();
    RebornPanel BuildRebornPanel();
    void CreateMemberList();
    void DrawStones();
    void ShowReborn(const MemberData& m);

    std::optional<Widgets> ui_;
    std::map<int, Widget*> rows_;  // the listed members' rows, by roster position
};

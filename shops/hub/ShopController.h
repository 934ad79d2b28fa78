#pragma once
#include "platform/Screen.h"
#include "kit/ButtonController.h"
#include "kit/StatusBar.h"
#include "state/Context.h"

// The shop hub "ShopForm": the town's six shops, one row each. It starts the
// shop music that plays on into the shops. The reincarnation shop stays
// covered until the 15th quest is open.
class ShopController final : public Screen {
public:
    static constexpr int kRows = 6;
    static constexpr int kRebornQuest = 15;

    explicit ShopController(Context& ctx);
    void Open() override;
    void Back() override { shell_.Back(); }

    // A press on row 1..6.
    void BtnShopNode(int row);

private:
    void BuildLayout();
    Context& ctx_;
    ButtonController shell_;
    StatusBar status_;
};

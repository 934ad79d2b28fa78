#pragma once
#include "kit/PlaceScreen.h"

// The shop hub "ShopForm": the town's six shops, one row each. It starts the
// shop music that plays on into the shops. The reincarnation shop stays
// covered until the 15th quest is open.
class ShopController final : public PlaceScreen {
public:
    static constexpr int kRows = 6;
    static constexpr int kRebornQuest = 15;

    explicit ShopController(Context& ctx);

    // A press on row 1..6.
    void BtnShopNode(int row);

protected:
    void BuildContent() override;
    void OnOpened() override;
};

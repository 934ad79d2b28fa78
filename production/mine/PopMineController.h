// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "kit/effects/Effect.h"
#include "kit/effects/FloatMotion.h"
#include "platform/Widget.h"

// One harvested item flying up off its slot: its picture ("Icon/mana" for
// a manastone, else the item's) shows from the next frame, rises and is
// removed.
class PopMineController final : public Effect {
public:
    PopMineController(Widget& slot, int item);
    void Update(float dt) override;
    bool Finished() const override { return widget_ == nullptr; }

    int MineNo;
    bool BtnFlg = false;

private:
    Widget* widget_;
    std::unique_ptr<FloatMotion> flight_;
};

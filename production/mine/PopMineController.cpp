// SPDX-License-Identifier: MIT
#include "production/mine/PopMineController.h"

#include "kit/NumberText.h"
#include "production/mine/MineRules.h"

PopMineController::PopMineController(Widget& slot, int item) : MineNo(item) {
    Widget& picture = slot.AddImage("PopMine", "Others/NoneImage").At(0.5f, 0.6f, 72, 72);
    widget_ = &picture;
}

void PopMineController::Update(float dt) {
    if (!widget_) return;
    if (!BtnFlg) {
        widget_->sprite = MineNo == mine::kManastone ? "Icon/mana" : "Item/" + kit::ThreeDigits(MineNo);
        BtnFlg = true;
        flight_ = std::make_unique<FloatMotion>(*widget_, FloatMotion::kMineItem, +1);
        return;
    }
    flight_->Update(dt);
    if (flight_->Finished()) {
        flight_.reset();
        // A null widget makes Finished() true and turns later updates into no-ops.
        widget_ = nullptr;
    }
}

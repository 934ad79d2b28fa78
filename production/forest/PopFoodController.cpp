// SPDX-License-Identifier: MIT
#include "production/forest/PopFoodController.h"

#include "production/forest/ForestLayout.h"
#include "production/forest/ForestRules.h"

PopFoodController::PopFoodController(Widget& field, int foodCase, float x, float y) : FoodNo(foodCase) {
    Widget& b = field.AddButton("PopFood");
    b.At(0.5f, 0.5f, ForestLayout::kPopUpSize, ForestLayout::kPopUpSize);
    b.look = Look::Plain;
    b.color = colors::White;
    b.sprite = "Others/NoneImage";
    b.localOffset = {x, y};
    b.interactable = false;
    if (foodCase != forest::kBreathCase) {
        Widget& label = b.AddText("Text", std::to_string(forest::GetFood(foodCase)), 24);
        label.Anchors(0.5f, 0, 1, 0.4f).Offsets(0, -6, ForestLayout::kPopUpLabelReach, 0);
        label.bold = true;
    }
    widget_ = &b;
}

void PopFoodController::Update(float dt) {
    if (!widget_) return;
    if (!BtnFlg) {
        widget_->sprite = forest::FoodSprite(FoodNo);
        widget_->interactable = true;
        BtnFlg = true;
        return;
    }
    if (flight_) {
        flight_->Update(dt);
        if (flight_->Finished()) {
            flight_.reset();
            widget_ = nullptr;
        }
    }
}

int PopFoodController::BtnPopItem() {
    if (!widget_ || !BtnFlg || FoodNo == 0) return 0;
    const int foodCase = FoodNo;
    FoodNo = 0;  // it flies away as it is drawn: a second tap pays nothing
    flight_ = std::make_unique<FloatMotion>(*widget_, FloatMotion::kForestFood, +1);
    return foodCase;
}

// The flight goes first because it was built on the widget that is about to be removed. A second
// call finds widget_ null and does nothing.
void PopFoodController::Remove() {
    flight_.reset();
    if (widget_ && widget_->parent) widget_->parent->RemoveChild(widget_);
    widget_ = nullptr;
}

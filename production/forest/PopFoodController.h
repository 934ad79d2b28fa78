// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "kit/effects/FloatMotion.h"
#include "platform/Widget.h"

// One food item popped up on the forest field. It shows its picture from
// the frame after it appeared and only then takes a tap; a tap pays once
// (FoodNo becomes 0) and the item flies up and is removed.
class PopFoodController {
public:
    // Creates the item's button "PopFood" on `field` at (x, y) from the
    // field's centre.
    PopFoodController(Widget& field, int foodCase, float x, float y);

    void Update(float dt);
    // The tap: the food case, or 0 when it was already tapped or is not
    // shown yet.
    int BtnPopItem();
    // Removes the item at once (the app came back to the foreground).
    void Remove();

    bool Finished() const { return widget_ == nullptr; }
    Widget* Button() { return widget_; }

    int FoodNo;
    bool BtnFlg = false;

private:
    Widget* widget_;
    std::unique_ptr<FloatMotion> flight_;
};

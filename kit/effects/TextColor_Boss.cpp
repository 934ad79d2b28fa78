// SPDX-License-Identifier: MIT
#include "kit/effects/TextColor_Boss.h"

void TextColor_Boss::Update(float dt) {
    timeElapsed += dt;
    if (timeElapsed <= kInterval) return;
    mainText->color = {color_R / 255.0f, 0, 0, mainText->color.a};
    if (flg) {
        color_R -= kStep;
        if (color_R < kLow) {
            color_R = kLow;
            flg = false;
        }
    } else {
        color_R += kStep;
        if (color_R > kHigh) {
            color_R = kHigh;
            flg = true;
        }
    }
    timeElapsed = 0;
}

// SPDX-License-Identifier: MIT
#pragma once
#include "kit/effects/Effect.h"
#include "platform/Widget.h"

// A text running through the rainbow: blue, cyan, green, yellow, red,
// magenta and back, one channel moving by 40 every 0.02 s.
class TextColor_Rainbow final : public Effect {
public:
    static constexpr float kInterval = 0.02f;
    static constexpr float kStep = 40;

    explicit TextColor_Rainbow(Widget& text) : mainText(&text) {}
    void Update(float dt) override;

    Widget* mainText;
    float color_R = 0, color_G = 0, color_B = 255;
    int flg = 0;  // phase 0..5: G up, B down, R up, G down, B up, R down
    float timeElapsed = 1;
};

// SPDX-License-Identifier: MIT
#pragma once
#include "kit/effects/Effect.h"
#include "platform/Widget.h"

// A text pulsing between full red and dark red: every 0.1 s the red channel
// moves by 25 between 80 and 255, turning at each end.
class TextColor_Boss final : public Effect {
public:
    static constexpr float kInterval = 0.1f;
    static constexpr float kStep = 25, kLow = 80, kHigh = 255;

    explicit TextColor_Boss(Widget& text) : mainText(&text) {}
    void Update(float dt) override;

    Widget* mainText;
    float color_R = 255;
    bool flg = true;        // falling
    float timeElapsed = 1;  // the first change comes on the first frame
};

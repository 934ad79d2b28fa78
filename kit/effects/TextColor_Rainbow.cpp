// SPDX-License-Identifier: MIT
#include "kit/effects/TextColor_Rainbow.h"

namespace {
// Moves a channel; true when it reached its bound (the phase moves on).
bool Move(float& channel, float delta) {
    // From 0, six steps give 240 and the seventh, 280, is cut to 255, so a phase lasts seven
    // changes.
    channel += delta;
    if (channel > 255) {
        channel = 255;
        return true;
    }
    if (channel < 0) {
        channel = 0;
        return true;
    }
    return false;
}
}  // namespace

void TextColor_Rainbow::Update(float dt) {
    timeElapsed += dt;
    if (timeElapsed <= kInterval) return;
    mainText->color = {color_R / 255.0f, color_G / 255.0f, color_B / 255.0f, mainText->color.a};
    bool next = false;
    switch (flg) {
        case 0: next = Move(color_G, kStep); break;
        case 1: next = Move(color_B, -kStep); break;
        case 2: next = Move(color_R, kStep); break;
        case 3: next = Move(color_G, -kStep); break;
        case 4: next = Move(color_B, kStep); break;
        default: next = Move(color_R, -kStep); break;
    }
    if (next) flg = (flg + 1) % 6;
    // The overrun is dropped, so a frame makes at most one change.
    timeElapsed = 0;
}

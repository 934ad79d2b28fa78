// SPDX-License-Identifier: MIT
#include "kit/effects/FigureWalk.h"

void FigureWalk::Start(float dx, float dy, int steps, float pause) {
    dx_ = dx;
    dy_ = dy;
    pause_ = pause;
    stepsLeft_ = steps - 1;  // the caller takes the first step itself
    waitLeft_ = pause;
    running_ = steps > 0;
}

void FigureWalk::Update(float dt, float& x, float& y) {
    if (!running_) return;
    waitLeft_ -= dt;
    // Every step due by this frame is taken, so a walk keeps its stated
    // time (steps 0.02 s apart) at any frame rate.
    while (waitLeft_ <= kSlack) {
        if (stepsLeft_ == 0) {
            running_ = false;
            return;
        }
        x += dx_;
        y += dy_;
        --stepsLeft_;
        waitLeft_ += pause_;
    }
}

// SPDX-License-Identifier: MIT
#include "kit/effects/FloatMotion.h"

FloatMotion::FloatMotion(Widget& widget, FloatMotionParams params, int direction)
    : widget_(&widget), params_(params), direction_(direction < 0 ? -1.f : 1.f) {
    Step();
}

float FloatMotion::Travel(const FloatMotionParams& p) {
    float total = 0;
    for (int i = 0; i < p.steps; ++i) total += p.firstStep - p.decrease * i;
    return total;
}

void FloatMotion::Step() {
    widget_->localOffset.y += direction_ * (params_.firstStep - params_.decrease * stepsDone_);
    ++stepsDone_;
    // Added, not set: what a frame overran is owed to the next wait.
    waitLeft_ += stepsDone_ < params_.steps ? params_.pause : params_.removeAfter;
}

void FloatMotion::Update(float dt) {
    if (!widget_) return;
    waitLeft_ -= dt;
    // Every step due by this frame is taken: pauses shorter than a frame
    // keep their stated times instead of stretching to one step a frame.
    while (waitLeft_ <= kSlack) {
        if (stepsDone_ < params_.steps) {
            Step();
            continue;
        }
        if (Widget* parent = widget_->parent) parent->RemoveChild(widget_);
        widget_ = nullptr;
        return;
    }
}

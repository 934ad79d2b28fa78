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
    waitLeft_ = stepsDone_ < params_.steps ? params_.pause : params_.removeAfter;
}

void FloatMotion::Update(float dt) {
    if (!widget_) return;
    waitLeft_ -= dt;
    if (waitLeft_ > 0) return;
    if (stepsDone_ < params_.steps) {
        Step();
        return;
    }
    if (Widget* parent = widget_->parent) parent->RemoveChild(widget_);
    widget_ = nullptr;
}

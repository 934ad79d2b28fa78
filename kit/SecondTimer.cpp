// SPDX-License-Identifier: MIT
#include "kit/SecondTimer.h"

#include <cmath>

namespace kit {

namespace {
// A tenth of a millisecond of slack, so sixty frames of 1/60 s make a second
// although their float sum falls a hair short of it.
constexpr float kSlack = 1e-4f;
}  // namespace

void SecondTimer::Repeat(float firstIn) {
    repeating_ = true;
    left_ = 0;
    untilBeat_ = firstIn;
}

void SecondTimer::CountDown(float seconds, float firstIn) {
    repeating_ = false;
    // A damaged value (not a number) counts as run out, as a negative one does.
    left_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    untilBeat_ = firstIn;
}

bool SecondTimer::Tick(float dt) {
    if (!Running()) return false;
    untilBeat_ -= dt;
    if (untilBeat_ > kSlack) return false;
    untilBeat_ = 1;
    if (!repeating_) left_ = left_ > 1 ? left_ - 1 : 0;
    return true;
}

}  // namespace kit

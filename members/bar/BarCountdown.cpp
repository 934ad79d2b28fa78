// SPDX-License-Identifier: MIT
#include "members/bar/BarCountdown.h"

#include <algorithm>
#include <cmath>

#include "kit/NumberText.h"
#include "platform/Clock.h"

void BarCountdown::Open() {
    if (!time_.Read(kTimeKey)) time_.Mark(kTimeKey);
    const std::int64_t then = time_.Read(kTimeKey).value_or(time_.Now());
    const double elapsed = std::max<double>(0, static_cast<double>(time_.Now() - then) / ticks::kPerSecond);
    float stored = prefs_.GetFloat(kReloadKey, kFullSeconds);
    // A damaged or hand-edited value never makes the wait longer than a full countdown.
    if (!std::isfinite(stored) || stored > kFullSeconds) stored = kFullSeconds;
    left_.CountDown(static_cast<float>(stored - elapsed));
}

// At most one second per frame: a long frame after the app comes back from
// the background does not count the time it was away.
bool BarCountdown::Tick(float dt) { return left_.Tick(dt); }

void BarCountdown::Restart() {
    left_.CountDown(kFullSeconds);
    Store();
}

void BarCountdown::Store() {
    prefs_.SetFloat(kReloadKey, left_.Left());
    time_.Mark(kTimeKey);  // saves the preference store
}

int BarCountdown::CostMana() const {
    if (!left_.Running()) return 0;
    const int seconds = static_cast<int>(left_.Left());
    return (seconds + kSecondsPerMana - 1) / kSecondsPerMana;
}

std::string BarCountdown::Text() const {
    const int seconds = static_cast<int>(left_.Left());
    return kit::TwoDigits(seconds / 60) + ":" + kit::TwoDigits(seconds % 60);
}

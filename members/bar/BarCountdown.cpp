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
    reloadTime_ = static_cast<float>(stored - elapsed);
    barTime_ = 1;
}

bool BarCountdown::Tick(float dt) {
    if (reloadTime_ <= 0) return false;
    barTime_ -= dt;
    if (barTime_ > 0) return false;
    // At most one second per frame: a long frame after the app comes back
    // from the background does not count the time it was away.
    barTime_ = 1;
    reloadTime_ -= 1;
    return true;
}

void BarCountdown::Restart() {
    reloadTime_ = kFullSeconds;
    barTime_ = 1;
    Store();
}

void BarCountdown::Store() {
    prefs_.SetFloat(kReloadKey, reloadTime_);
    time_.Mark(kTimeKey);  // saves the preference store
}

int BarCountdown::CostMana() const {
    if (reloadTime_ <= 0) return 0;
    const int seconds = static_cast<int>(reloadTime_);
    return (seconds + kSecondsPerMana - 1) / kSecondsPerMana;
}

std::string BarCountdown::Text() const {
    const int seconds = reloadTime_ <= 0 ? 0 : static_cast<int>(reloadTime_);
    return kit::TwoDigits(seconds / 60) + ":" + kit::TwoDigits(seconds % 60);
}

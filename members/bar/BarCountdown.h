// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/SecondTimer.h"
#include "platform/SaveStore.h"
#include "state/RealTime.h"
#include "state/StoredKeys.h"

// The bar's renewal countdown: 30 minutes from each renewal, after which the
// list renews for free; before that a renewal costs one manastone per started
// five minutes left. Between visits it moves on by the real time elapsed since
// the bar was last left ("BarTime"); while the bar is open, by frame time,
// one second at a time on the screens' one-second timer.
//
// Elapsed time comes from RealTime, which never runs backwards: setting the
// clock back neither renews the list for free nor winds the countdown above
// its 30 minutes.
class BarCountdown {
public:
    static constexpr float kFullSeconds = 1800;
    static constexpr int kSecondsPerMana = 300;
    static constexpr const char* kTimeKey = stored_keys::Owned(stored_keys::Prefs, "BarTime");
    static constexpr const char* kReloadKey = stored_keys::Owned(stored_keys::Prefs, "BarReloadTime");
    // A first visit starts from a full countdown.
    static_assert(stored_keys::DefaultFloat(stored_keys::Prefs, "BarReloadTime") == kFullSeconds);

    BarCountdown(RealTime& time, PrefStore& prefs) : time_(time), prefs_(prefs) { left_.CountDown(kFullSeconds); }

    // Reads the stored countdown; a first visit stores "now" as BarTime first.
    void Open();
    // One frame. Returns true when the shown time changed.
    bool Tick(float dt);
    // Starts the 30 minutes again (after a renewal) and stores them at once.
    void Restart();
    // BarTime = now, BarReloadTime = seconds left, and the store saved: on
    // leaving the bar and when the app is paused.
    void Store();

    float ReloadTime() const { return left_.Left(); }
    // Manastones a renewal costs now; 0 = free.
    int CostMana() const;
    // "00:00" once it ran out, else minutes and seconds of the whole seconds left.
    std::string Text() const;

private:
    RealTime& time_;
    PrefStore& prefs_;
    kit::SecondTimer left_;  // the seconds left, never below zero
};

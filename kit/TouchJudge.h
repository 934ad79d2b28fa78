// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Input.h"

namespace kit {

// Tells a tap from a scroll on a list of pressable rows: a touch that
// wanders more than `slop` canvas units from where it began is a scroll, and
// its release selects nothing.
class TouchJudge {
public:
    enum class Event { None, Began, Wandered, Released };

    explicit TouchJudge(float slop) : slop_(slop) {}

    // Reads this frame's touch. Wandered comes once, on the move that leaves
    // the slop; Released comes with the end of every touch (see Tap()).
    Event Read(const TouchState& touch);
    // Whether the touch in progress is still a tap candidate.
    bool Still() const { return still_; }
    // On Released: whether the touch that just ended was a tap.
    bool Tap() const { return tap_; }

private:
    float slop_;
    bool still_ = false;
    bool tap_ = false;
    float x_ = 0, y_ = 0;
};

}  // namespace kit

// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"

// A click that hides its own button (the dialog or panel it sits in closes)
// keeps the taps of the next moment from reaching the screen beneath: the
// second tap of a double tap on "To purchase" must not open the row under
// it. A tap after that works as usual. Times are the game's frame time.
class TapGuard {
public:
    static constexpr double kSeconds = 0.35;

    // Runs `button`'s click (it may destroy the button) and arms the guard
    // when the button is still in `root` but no longer shown.
    void Click(Widget& root, Widget& button, double now);
    // Whether a press at `now` is dropped.
    bool Swallows(double now) const { return now < until_; }

private:
    double until_ = -1;
};

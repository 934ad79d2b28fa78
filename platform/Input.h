// SPDX-License-Identifier: MIT
#pragma once
#include "platform/TapGuard.h"

// The single tracked touch, as the screens poll it each frame. Positions are
// in logical canvas units (y up). The front end (or the driver) writes it.
enum class TouchPhase { None, Began, Moved, Stationary, Ended };

struct TouchState {
    TouchPhase phase = TouchPhase::None;
    float x = 0, y = 0;
    bool Active() const { return phase != TouchPhase::None; }
};

struct InputState {
    TouchState touch;
    bool backPressed = false;  // the back key (Escape on the desktop) this frame
    double time = 0;           // frame time run so far (seconds)
    TapGuard tapGuard;         // taps that follow a dialog's closing
};

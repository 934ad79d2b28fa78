// SPDX-License-Identifier: MIT
#pragma once

namespace kit {

// The one-second beat of a screen's countdowns, on game (frame) time: the
// screen calls Tick every frame and redraws when it reports a second. Beside
// the screen's scheduler (which runs sequences of short waits), this is the
// steady clock of the timers a player watches: the mine's growth, the bar's
// renewal.
//
// A frame counts at most one second, and the beat starts a fresh second
// after each one instead of carrying a remainder: the long first frame after
// the game comes back from the background does not count the time away (the
// screen adds that from real time once, on resuming), and a timer that is
// not ticked while paused simply waits where it stood.
//
//   kit::SecondTimer beat_;              // beat_.Repeat(0): at the first frame
//   if (beat_.Tick(dt)) slots_.Tick();   // every second
//
// Counting down (CountDown(seconds)) it also holds the seconds left, takes
// one off with each beat and stops at zero.
class SecondTimer {
public:
    // Beats every second for as long as the screen ticks it; the first beat
    // comes `firstIn` seconds from now (0: at the next frame).
    void Repeat(float firstIn = 1);
    // Counts `seconds` down, one with each beat (the first `firstIn` from
    // now), and stops at zero; none or fewer count as run out.
    void CountDown(float seconds, float firstIn = 1);
    // One frame of `dt` seconds: true when a second went by (and, counting
    // down, came off what is left).
    bool Tick(float dt);
    // Seconds left of a countdown (0 once it ran out); 0 when repeating.
    float Left() const { return left_; }
    // Still beating: repeating, or a countdown with time left.
    bool Running() const { return repeating_ || left_ > 0; }

private:
    float untilBeat_ = 1;
    float left_ = 0;
    bool repeating_ = false;
};

}  // namespace kit

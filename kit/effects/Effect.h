// SPDX-License-Identifier: MIT
#pragma once

// A small self-running piece of a screen: a floating amount, a walking figure,
// a colour cycle. Effects are plain state machines stepped by frame time, so
// they need no sequence of their own and die cleanly with the screen.
//
// How a screen uses them: it owns an EffectList (kit/effects/EffectList.h)
// or the effect objects themselves, and calls Update(dt) from its own
// Update(dt). Timed steps ("20 steps 0.01 s apart") advance at most one step
// per frame, the way a fixed wait shorter than a frame still costs a frame.
// An effect only touches the widgets it was given; attach it to widgets that
// live as long as the effect (a status-bar panel, a fixed label).
class Effect {
public:
    virtual ~Effect() = default;
    virtual void Update(float dt) = 0;
    // A finished effect is dropped by its EffectList.
    virtual bool Finished() const { return false; }
};

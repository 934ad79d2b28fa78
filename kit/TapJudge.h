#pragma once
#include "platform/Input.h"

// Tells a tap on a row from a drag of the list it lies in: a touch that
// moves more than `slop` from where it began is a drag. The screen reads
// each frame's touch and acts on the step (a long press asks Still()).
class TapJudge {
public:
    enum class Step {
        None,
        Began,
        Dragged,   // moved past the slop (every such frame)
        Tapped,    // lifted without having moved past the slop
        Released,  // lifted after a drag
    };

    explicit TapJudge(float slop) : slop_(slop) {}

    Step Read(const TouchState& touch);
    // Down and not moved past the slop.
    bool Still() const { return still_; }
    // Forgets a touch under way (a screen opening again).
    void Reset() {
        still_ = false;
        x_ = y_ = 0;
    }

private:
    float slop_;
    bool still_ = false;
    float x_ = 0, y_ = 0;
};

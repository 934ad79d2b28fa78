/*
 * Turns each frame's touch into a step by comparing it with the point where the touch began.
 */
#include "kit/TapJudge.h"

#include <cmath>

TapJudge::Step TapJudge::Read(const TouchState& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            still_ = true;
            x_ = touch.x;
            y_ = touch.y;
            return Step::Began;
        case TouchPhase::Moved:
            // Each axis is tested alone. Coming back within the slop returns None but does not
            // restore still_, so the release is no tap.
            if (std::fabs(touch.x - x_) > slop_ || std::fabs(touch.y - y_) > slop_) {
                still_ = false;
                return Step::Dragged;
            }
            return Step::None;
        case TouchPhase::Ended: {
            // Copied before the state is cleared, since the result depends on it.
            const bool tap = still_;
            still_ = false;
            x_ = y_ = 0;
            return tap ? Step::Tapped : Step::Released;
        }
        default:
            return Step::None;
    }
}

// SPDX-License-Identifier: MIT
#include "kit/TouchJudge.h"

#include <cmath>

namespace kit {

TouchJudge::Event TouchJudge::Read(const TouchState& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            still_ = true;
            x_ = touch.x;
            y_ = touch.y;
            return Event::Began;
        case TouchPhase::Moved:
            if (still_ && (std::fabs(touch.x - x_) > slop_ || std::fabs(touch.y - y_) > slop_)) {
                still_ = false;
                return Event::Wandered;
            }
            return Event::None;
        case TouchPhase::Ended:
            tap_ = still_;
            still_ = false;
            x_ = y_ = 0;
            return Event::Released;
        default: return Event::None;
    }
}

}  // namespace kit

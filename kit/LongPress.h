// SPDX-License-Identifier: MIT
#pragma once

namespace kit {

// A press held long enough to mean more than a tap (a member's details, the
// roster's sort mode). The screen reports the two ends of the press and
// counts its frames down; the hold is long once `seconds` have passed
// without a release.
class LongPress {
public:
    explicit LongPress(float seconds) : seconds_(seconds), left_(seconds) {}

    void Press() { held_ = true; }
    // The press ended (or the screen opened again): the next one counts from the start.
    void Release() {
        held_ = false;
        left_ = seconds_;
    }
    // Counts a held press down by `dt`; true while it has been held the whole time.
    bool Long(float dt) {
        if (!held_) return false;
        left_ -= dt;
        return left_ <= 0;
    }
    bool Held() const { return held_; }

private:
    float seconds_;
    float left_;
    bool held_ = false;
};

}  // namespace kit

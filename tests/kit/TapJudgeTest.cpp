/*
 * Feeds hand-made touch states to a judge with a slop of 3 pixels and checks the step each one
 * yields, telling taps from drags and from touches that were reset.
 */
#include <gtest/gtest.h>

#include "kit/TapJudge.h"

namespace {

using Step = TapJudge::Step;

TouchState At(TouchPhase phase, float x, float y) { return {phase, x, y}; }

TEST(TapJudge, ASmallWobbleIsStillATap) {
    TapJudge j(3.0f);
    EXPECT_EQ(j.Read(At(TouchPhase::Began, 100, 200)), Step::Began);
    EXPECT_TRUE(j.Still());
    EXPECT_EQ(j.Read(At(TouchPhase::Moved, 103, 197)), Step::None);  // 3 px is within the slop
    EXPECT_TRUE(j.Still());
    EXPECT_EQ(j.Read(At(TouchPhase::Ended, 103, 197)), Step::Tapped);
    EXPECT_FALSE(j.Still());
}

TEST(TapJudge, ADragStaysADragEvenBackAtTheStart) {
    TapJudge j(3.0f);
    j.Read(At(TouchPhase::Began, 100, 200));
    // 4 px exceeds the slop, and the drag is reported once: the move back to the start gives None,
    // and lifting there still gives Released.
    EXPECT_EQ(j.Read(At(TouchPhase::Moved, 100, 204)), Step::Dragged);
    EXPECT_FALSE(j.Still());
    EXPECT_EQ(j.Read(At(TouchPhase::Moved, 100, 200)), Step::None);
    EXPECT_EQ(j.Read(At(TouchPhase::Ended, 100, 200)), Step::Released);
    // The next touch starts afresh.
    j.Read(At(TouchPhase::Began, 10, 10));
    EXPECT_EQ(j.Read(At(TouchPhase::Ended, 10, 10)), Step::Tapped);
    EXPECT_EQ(j.Read(At(TouchPhase::None, 0, 0)), Step::None);
}

TEST(TapJudge, AResetTouchEndsAsNoTap) {
    TapJudge j(3.0f);
    j.Read(At(TouchPhase::Began, 100, 200));
    j.Reset();
    EXPECT_FALSE(j.Still());
    // After Reset the lift no longer belongs to a live touch, so it is no tap even without
    // movement.
    EXPECT_EQ(j.Read(At(TouchPhase::Ended, 100, 200)), Step::Released);
}

}  // namespace

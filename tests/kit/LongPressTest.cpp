// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/LongPress.h"

namespace {

// A member's details open only after the press has been held the whole time;
// a release in between starts the count again.
TEST(LongPress, AHoldBecomesLongOnlyAfterItsFullTimeWithoutARelease) {
    kit::LongPress press(0.6f);
    EXPECT_FALSE(press.Long(1.0f));  // no press yet: time alone is nothing
    press.Press();
    EXPECT_FALSE(press.Long(0.25f));
    EXPECT_FALSE(press.Long(0.25f));
    EXPECT_TRUE(press.Long(0.125f));  // 0.625 s held
    EXPECT_TRUE(press.Long(0.0f));    // and stays long until released

    press.Release();
    EXPECT_FALSE(press.Held());
    EXPECT_FALSE(press.Long(1.0f));
    press.Press();
    EXPECT_FALSE(press.Long(0.5f));  // counted from the new press, not the old one
    press.Release();
    press.Press();
    EXPECT_FALSE(press.Long(0.5f));
    EXPECT_TRUE(press.Long(0.125f));
}

}  // namespace

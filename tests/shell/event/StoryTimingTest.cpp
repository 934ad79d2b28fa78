// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Utf8Text.h"
#include "tests/support/TestGame.h"

namespace {

// The letters of a line come every 0.08 s whatever the frame rate: after
// one second of 1/30 s frames the first letter and twelve more are out.
TEST(StoryTiming, ThirteenLettersAfterOneSecond) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame t(language);
        t.Data().Load(t.game.Ctx().device.LanguageName());
        t.Data().eventName = "Quest02";
        t.Open("EventForm");
        t.Frames(30);
        EXPECT_EQ(utf8::CharacterEnds(t.W("MainText").text).size(), 13u) << language;
    }
    TestGame t;
    t.Data().Load(t.game.Ctx().device.LanguageName());
    t.Data().eventName = "Quest02";
    t.Open("EventForm");
    t.Frames(30);
    EXPECT_EQ(t.W("MainText").text, "Selene :\nCong");
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace {

TEST(TitleLook, StartSpeaksThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* label;
    } cases[] = {{"English", "START"}, {"Japanese", "スタート"}};
    for (const Case& c : cases) {
        TestGame t(c.language);
        t.game.Start();
        EXPECT_EQ(t.W("button_Start/Text").text, c.label);
    }
}

}  // namespace

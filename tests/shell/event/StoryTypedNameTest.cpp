// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/RichText.h"
#include "shell/event/EventScript.h"

namespace {

// The story puts the player's name into its lines and its speaker label; a
// name with tags shows as typed and leaves the line's own text alone.
TEST(StoryTypedName, ANameWithTagsShowsAsTypedInBothLanguages) {
    const EventScript* opening = FindEventScript("Event01");
    ASSERT_NE(opening, nullptr);
    struct Case {
        bool japanese;
        const char* expected;
    } cases[] = {
        {false, "Bruno :\nCongratulations <b><color=red>Mia !!\nThe contract was concluded.\nWelcome to the guild [Pig's tail]."},
        {true, "ブルーノ：\nおめでとう！<b><color=red>Mia！\nこれで契約は成立だ。\nようこそギルド[豚のしっぽ]へ。"},
    };
    const EventStep* congratulations = nullptr;
    for (const EventStep& step : opening->steps)
        if (std::string_view(step.en).rfind("Congratulations {name}", 0) == 0) congratulations = &step;
    ASSERT_NE(congratulations, nullptr);
    for (const Case& c : cases) {
        const std::string line = ComposeLine(*congratulations, "<b><color=red>Mia", c.japanese);
        EXPECT_EQ(PlainRichText(line), c.expected);
        const auto runs = ParseRichText(line, colors::White);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_FALSE(runs[0].bold);
        EXPECT_EQ(runs[0].color, colors::White);
    }
    EXPECT_EQ(PlainRichText(SpeakerPrefix(Speaker::Player, "</color><i>", false)), "</color><i> :\n");
}

}  // namespace

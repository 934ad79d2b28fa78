// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/RichText.h"

namespace {
Color Rgb(int r, int g, int b) { return Color::Rgb255(r, g, b); }
}  // namespace

TEST(RichText, BattleLogLineSplitsIntoColouredRuns) {
    auto runs = ParseRichText("Hit <color=lime>Slime</color> for <color=#FF0000>12</color> damage", colors::White);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Hit ");
    EXPECT_EQ(runs[0].color, colors::White);
    EXPECT_EQ(runs[1].text, "Slime");
    EXPECT_EQ(runs[1].color, Rgb(0, 255, 0));
    EXPECT_EQ(runs[3].text, "12");
    EXPECT_EQ(runs[3].color, Rgb(255, 0, 0));
    EXPECT_EQ(runs[4].text, " damage");
}

TEST(RichText, ColourNamesAndHexForms) {
    struct Case {
        const char* value;
        bool known;
        Color color;
    } cases[] = {
        {"aqua", true, Rgb(0, 255, 255)},
        {"yellow", true, Rgb(255, 255, 0)},
        {"orange", true, Rgb(255, 165, 0)},
        {"RED", true, Rgb(255, 0, 0)},
        {"#0f0", true, Rgb(0, 255, 0)},
        {"#00C8FF", true, Rgb(0, 200, 255)},
        {"#00C8FF80", true, Color::Rgb255(0, 200, 255, 128)},
        {"#12345", false, {}},
        {"chartreuse", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        Color out;
        EXPECT_EQ(ParseRichColor(c.value, out), c.known) << c.value;
        if (c.known) {
            EXPECT_EQ(out, c.color) << c.value;
        }
    }
}

TEST(RichText, NestedTagsRestoreTheOuterColour) {
    // Closing a tag returns to the colour around it, not to the default: C is aqua again, and only
    // D gets DarkText.
    auto runs = ParseRichText("<color=aqua>A<color=red>B</color>C</color>D", colors::DarkText);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].color, Rgb(0, 255, 255));
    EXPECT_EQ(runs[1].color, Rgb(255, 0, 0));
    EXPECT_EQ(runs[2].color, Rgb(0, 255, 255));
    EXPECT_EQ(runs[3].color, colors::DarkText);
}

TEST(RichText, UnknownOrBrokenTagsStayVisible) {
    // A name typed by the player may contain '<'; it must not vanish.
    EXPECT_EQ(PlainRichText("a<b c"), "a<b c");
    // The opening tag with the unknown colour stays, but its closing tag is still removed. Stray
    // closing tags vanish too, as do size and italic tags, which leave their text behind.
    EXPECT_EQ(PlainRichText("<color=nope>x</color>"), "<color=nope>x");
    EXPECT_EQ(PlainRichText("</color></color>ok"), "ok");
    EXPECT_EQ(PlainRichText("<size=30>big</size> <i>it</i>"), "big it");
}

TEST(RichText, BoldTagMarksRuns) {
    auto runs = ParseRichText("x<b>y</b>z", colors::White);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[2].bold);
}

TEST(RichText, JapaneseTextPassesThroughWhole) {
    auto runs = ParseRichText("<color=yellow>成功！</color>クエスト", colors::White);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "成功！");
    EXPECT_EQ(runs[1].text, "クエスト");
}

// A typed name shows exactly as typed, wherever its '<'s fall.
TEST(RichText, EscapedTypedTextShowsAsTyped) {
    struct Case {
        const char* typed;
        const char* escaped;
    } cases[] = {
        {"Ann", "Ann"},
        {"", ""},
        {"<", "<lt>"},
        {"a<<b", "a<lt><lt>b"},
        {"<color=red>Bo</color><", "<lt>color=red>Bo<lt>/color><lt>"},
        {"猫<b>", "猫<lt>b>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeRichText(c.typed), c.escaped) << c.typed;
        EXPECT_EQ(PlainRichText(EscapeRichText(c.typed)), c.typed) << c.typed;
    }
}

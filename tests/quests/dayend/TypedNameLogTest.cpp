// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/RichText.h"
#include "tests/quests/dayend/DayEndFixture.h"

namespace {

struct LanguageCase {
    const char* language;
    const char* turn;      // the member's own turn line, as the player reads it
    const char* obtained;  // the start of the experience line, lime in the log
};
const LanguageCase kLanguages[] = {
    {"English", "<color=#000>'s turn!", "<color=#000> obtained "},
    {"Japanese", "<color=#000>の攻撃！", "<color=#000>は "},
};

// A guild master who typed a colour tag as a name: the day end's row and its
// battle log show the name as typed, in the colours the log gives every line.
TEST(TypedNameLog, ATagInTheMastersNameIsShownAsTypedAndColoursNothing) {
    const Color lime = Color::Rgb255(0, 255, 0);
    const Color black = Color::Rgb255(0, 0, 0);
    for (const LanguageCase& lc : kLanguages) {
        DayEndFixture f(lc.language);
        MemberData master = DayEndFixture::Champion("<color=#000>", 0);
        master.exp = 1;  // a level-up line as well
        f.Roster({{master, 1}});
        f.Open();
        f.RunDay();
        Widget& row = f.W("ResultNode01");
        EXPECT_EQ(PlainRichText(row.Child("NameText").text), "<color=#000>") << lc.language;

        f.Tap("ResultNode01");
        f.Tap("BtnSelectLog");
        Widget& lines = *f.W("LogScroll").Content();
        ASSERT_GT(lines.children.size(), 3u) << lc.language;
        int turns = 0, obtained = 0;
        for (const auto& line : lines.children) {
            const std::string plain = PlainRichText(line->text);
            for (const RichRun& run : ParseRichText(line->text, colors::White))
                EXPECT_NE(run.color, black) << lc.language << ": " << line->text;
            if (plain.rfind(lc.turn, 0) == 0) {
                ++turns;
                EXPECT_EQ(plain, lc.turn) << lc.language;
                EXPECT_EQ(ParseRichText(line->text, colors::White).size(), 1u) << line->text;
            }
            if (plain.rfind(lc.obtained, 0) == 0) {
                ++obtained;
                for (const RichRun& run : ParseRichText(line->text, colors::White))
                    EXPECT_EQ(run.color, lime) << lc.language << ": " << line->text;
            }
        }
        EXPECT_GT(turns, 0) << lc.language;
        EXPECT_GT(obtained, 0) << lc.language;
    }
}

}  // namespace

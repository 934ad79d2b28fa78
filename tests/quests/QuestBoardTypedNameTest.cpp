// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/RichText.h"
#include "state/MemberData.h"
#include "tests/support/TestGame.h"

namespace {

// A long press on a member of the quest board's selection shows their card:
// a name typed with a colour tag reads as typed and colours nothing.
TEST(QuestBoardTypedName, TheMembersCardShowsATagInTheNameAsTyped) {
    struct Case {
        const char* language;
        const char* line;
    } cases[] = {{"English", "Name : <color=#000>Rolf"}, {"Japanese", "名前：<color=#000>Rolf"}};
    for (const Case& c : cases) {
        TestGame t(c.language);
        t.Data().Load(t.Device().LanguageName());
        t.Data().HelpFlg = "";
        t.Data().eventName = "";
        t.Data().Guild_Member_ID = {0};
        t.Data().Guild_Member_State = {0};
        MemberData m;
        m.name = "<color=#000>Rolf";
        m.level = 3;
        SaveMember(t.Save(), 0, m);
        t.Open("QuestForm");
        t.Do("tap QuestNode01");
        t.Do("hold SelectNode00/Panel1 0.6");
        Widget& name = t.W("StatePanel/Window/Name");
        ASSERT_TRUE(name.ShownInTree()) << c.language;
        EXPECT_EQ(PlainRichText(name.text), c.line) << c.language;
        for (const RichRun& run : ParseRichText(name.text, colors::White))
            EXPECT_NE(run.color, Color::Rgb255(0, 0, 0)) << c.language;
        EXPECT_EQ(t.Data().Guild_Member_State[0], 0) << "a long press moves nobody";
    }
}

}  // namespace

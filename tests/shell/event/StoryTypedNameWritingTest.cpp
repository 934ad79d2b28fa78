// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/RichText.h"
#include "shell/event/EventController.h"
#include "state/MemberData.h"
#include "tests/support/TestGame.h"

namespace {

// The king speaks the master's typed name while his line is written letter
// by letter: the '<' of the name comes out as one letter, so no frame shows
// the text behind it, and the finished line reads as typed.
TEST(StoryTypedName, ANameWithATagIsWrittenOutAsTyped) {
    struct Case {
        const char* language;
        const char* whole;
    } cases[] = {
        {"English", "Tarvold :\nThank you for playing for so long, <b>Mia.\nI hope you enjoyed it."},
        {"Japanese", "タルボルド：\n<b>Miaよ、長い間遊んでくれて感謝するぞ。\n楽しんでもらえたなら嬉しく思う。"},
    };
    for (const Case& c : cases) {
        TestGame t(c.language);
        t.Data().Load(t.game.Ctx().device.LanguageName());
        MemberData master;
        master.name = "<b>Mia";
        SaveMember(t.Save(), 0, master);
        t.Data().eventName = "Quest23";
        t.Open("EventForm");
        auto& story = dynamic_cast<EventController&>(t.Current());
        // The opening line and Selene's: shown whole, then moved on.
        for (int k = 0; k < 4; ++k) story.BtnTextWin();
        ASSERT_NE(story.TalkText().find("Mia"), std::string::npos) << c.language;
        const std::string whole = c.whole;
        bool lessAlone = false;
        for (int frame = 0; frame < 400 && !story.TalkText().empty(); ++frame) {
            t.Frames(1);
            const std::string shown = PlainRichText(t.W("MainText").text);
            ASSERT_EQ(whole.compare(0, shown.size(), shown), 0) << c.language << ": " << shown;
            if (!shown.empty() && shown.back() == '<') lessAlone = true;
        }
        EXPECT_TRUE(lessAlone) << c.language << ": the '<' is one letter of its own";
        EXPECT_EQ(PlainRichText(t.W("MainText").text), whole) << c.language;
        for (const RichRun& run : ParseRichText(t.W("MainText").text, colors::White)) EXPECT_FALSE(run.bold) << c.language;
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Utf8Text.h"
#include "shell/event/EventController.h"
#include "shell/event/GuildMasterName.h"
#include "state/MemberData.h"
#include "tests/support/TestGame.h"

namespace {

struct Story {
    // The order matters: eventName is set after the data is loaded, so that loading cannot replace
    // it, and EventForm opens last because it plays the event named there.
    explicit Story(const std::string& language = "English", const std::string& event = "Event01") : t(language) {
        t.Data().Load(t.game.Ctx().device.LanguageName());
        t.Data().eventName = event;
        t.Open("EventForm");
    }
    EventController& Scene() { return dynamic_cast<EventController&>(t.Current()); }
    std::string Shown() { return t.W("MainText").text; }
    // Completes the line being written (if any) and moves to the next step.
    void Next() {
        if (!Scene().TalkText().empty()) Scene().BtnTextWin();
        Scene().BtnTextWin();
    }
    void RunUntilStep(int step) {
        // Taps cannot skip the opening's entrance, so frames run until step 1, 200 at the most.
        // The tapping below has no such limit: answer the name entry at step 5 with EnterName
        // before asking for a later step, as taps do not move it.
        for (int i = 0; i < 200 && Scene().EventPoint() < 1; ++i) t.Frames(1);
        while (Scene().EventPoint() < step) Next();
    }
    void EnterName(const std::string& name) {
        t.W("NameInput").text = name;
        Scene().BtnInputName();
    }
    // Later children are drawn over earlier ones, so the last child is the figure in front.
    std::string FrontFigure() { return t.W("CharaPanel").children.back()->name; }
    TestGame t;
};

TEST(GuildMasterName, LimitIsTwelveUtf16Units) {
    struct Case {
        const char* name;
        NameProblem expected;
    } cases[] = {
        {"", NameProblem::Empty},
        {"A", NameProblem::None},
        {"ABCDEFGHIJKL", NameProblem::None},                   // 12
        {"ABCDEFGHIJKLM", NameProblem::TooLong},               // 13
        {"ぶたのしっぽギルドマスター", NameProblem::TooLong},  // 13 kana, 39 bytes
        {"ぶたのしっぽギルドマスタ", NameProblem::None},       // 12 kana
        {"😀😀😀😀😀😀", NameProblem::None},                         // 6 outside the BMP = 12 units
        {"😀😀😀😀😀😀a", NameProblem::TooLong},                     // 13 units
    };
    for (const Case& c : cases) EXPECT_EQ(CheckGuildMasterName(c.name), c.expected) << c.name;
    EXPECT_EQ(utf8::Utf16Units("😀"), 2);
    EXPECT_EQ(utf8::Utf16Units("\xff\xfe"), 2);  // broken bytes count one each
}

// The record is written when none is stored or when the stored master is still at level 1 with
// tensei 0. Level 2 or a tensei of 1 is enough to leave it alone.
TEST(GuildMasterName, RecordWrittenOnlyForAnUngrownMaster) {
    struct Case {
        int level, tensei;
        bool present, written;
    } cases[] = {{1, 0, false, true}, {1, 0, true, true}, {2, 0, true, false}, {1, 1, true, false}};
    for (const Case& c : cases) {
        MemorySaveStore save;
        if (c.present) {
            MemberData old;
            old.level = c.level;
            old.tensei = c.tensei;
            old.name = "Old";
            old.weapon = 5;
            old.armor = 4;
            // Differs from the 28 of a fresh master, so the checks below can tell a rewritten
            // record from a kept one.
            old.hp = 99;
            SaveMember(save, 0, old);
        }
        EXPECT_EQ(WriteGuildMasterRecord(save, "Mia"), c.written);
        MemberData m = LoadMemberOrDefault(save, 0);
        if (c.written) {
            EXPECT_EQ(m.name, "Mia");
            EXPECT_EQ(m.exp, 8);
            EXPECT_EQ(m.hp, 28);
            EXPECT_EQ(m.atk, 14);
            EXPECT_EQ(m.def, 9);
            EXPECT_EQ(m.spd, 9);
            EXPECT_EQ(m.weapon, c.present ? 5 : 1);  // equipment kept
            EXPECT_EQ(m.armor, c.present ? 4 : 1);
        } else {
            EXPECT_EQ(m.name, "Old");
            EXPECT_EQ(m.hp, 99);
        }
    }
}

TEST(StoryEvent, OpeningEntranceMovesOnByItselfAndTapsCannotSkipIt) {
    Story s;
    EXPECT_EQ(s.Scene().EventPoint(), 0);
    EXPECT_FALSE(s.t.W("TextWindow").shown);
    EXPECT_EQ(s.t.Audio().CurrentMusic(), "event_opening");
    s.Scene().BtnTextWin();
    EXPECT_EQ(s.Scene().EventPoint(), 0);
    s.t.Frames(60);  // 2 s: the rise and the pause are over
    EXPECT_EQ(s.Scene().EventPoint(), 1);
    EXPECT_TRUE(s.t.W("TextWindow").shown);
    EXPECT_GT(s.t.W("anime01").localOffset.y, -50);
    EXPECT_EQ(s.FrontFigure(), "CharaL");
}

TEST(StoryEvent, LinesAreWrittenLetterByLetterAndATapCompletesThem) {
    Story s;
    s.RunUntilStep(2);
    const std::string whole = "Bruno :\nI am the guild master Bruno.\nWe welcome you! Please think that this is your house!";
    // The first letter is out as soon as the step begins; the wait of 0.08 s applies from the
    // second on.
    EXPECT_EQ(s.Shown(), "B");
    s.t.Frames(3);  // 0.1 s: one more letter after 0.08 s
    EXPECT_EQ(s.Shown(), "Br");
    s.Scene().BtnTextWin();
    EXPECT_EQ(s.Shown(), whole);
    EXPECT_TRUE(s.Scene().TalkText().empty());
    s.t.Frames(10);
    EXPECT_EQ(s.Shown(), whole);  // the writing stopped
    EXPECT_EQ(s.Scene().EventPoint(), 2);
    s.Scene().BtnTextWin();
    EXPECT_EQ(s.Scene().EventPoint(), 3);

    // Left alone, a line finishes by itself and the next tap moves on.
    Story quiet("English", "Quest02");
    quiet.t.Frames(400);  // about a hundred letters, one per 0.1 s frame-rounded
    EXPECT_TRUE(quiet.Scene().TalkText().empty());
    EXPECT_EQ(quiet.Shown().rfind("Selene :\nCongratulations", 0), 0u);
}

// Time adds up across frames of different length: the running total is 0.079, 0.081, 0.159 and
// 0.162 s, so it passes 0.08 with the second frame and 0.16 with the fourth, and only those two
// bring a letter.
TEST(StoryEvent, ALetterComesEveryEightyMilliseconds) {
    Story s("English", "Quest02");
    struct Step {
        float dt;
        const char* shown;
    } steps[] = {{0.079f, "S"}, {0.002f, "Se"}, {0.078f, "Se"}, {0.003f, "Sel"}};
    EXPECT_EQ(s.Shown(), "S");
    for (const Step& step : steps) {
        s.t.game.Frame(step.dt);
        EXPECT_EQ(s.Shown(), step.shown);
    }
}

// The order inside CharaPanel follows the speaker: Bruno stands in front at step 2, and step 3
// brings the left figure forward without touching the portrait on the right.
TEST(StoryEvent, SpeakerInFrontIsDrawnAboveTheOther) {
    Story s;
    s.RunUntilStep(2);
    EXPECT_EQ(s.FrontFigure(), "CharaR");
    EXPECT_EQ(s.t.W("CharaR_Image").sprite, "Member/chara17");
    s.Next();
    EXPECT_EQ(s.FrontFigure(), "CharaL");
    EXPECT_EQ(s.t.W("CharaR_Image").sprite, "Member/chara17");  // kept
}

TEST(StoryEvent, NameEntryRefusesThenAcceptsAndTheNameIsSpoken) {
    Story s;
    s.RunUntilStep(5);
    Widget& panel = s.t.W("InputPanel");
    ASSERT_TRUE(panel.shown);
    EXPECT_EQ(s.t.W("InputPanel/Window/TitleText").text, "Please enter your name.");
    s.Scene().BtnTextWin();  // the window does not skip the entry
    EXPECT_EQ(s.Scene().EventPoint(), 5);
    s.EnterName("");
    EXPECT_EQ(s.t.W("ErrorText").text, "The name is not entered.");
    s.EnterName("ABCDEFGHIJKLM");
    EXPECT_EQ(s.t.W("ErrorText").text, "The name is too long.");
    EXPECT_TRUE(panel.shown);
    EXPECT_FALSE(s.t.Save().Has("MemberData0"));
    s.EnterName("ABCDEFGHIJKL");
    EXPECT_FALSE(panel.shown);
    EXPECT_EQ(s.Scene().EventPoint(), 6);
    EXPECT_EQ(LoadMemberOrDefault(s.t.Save(), 0).name, "ABCDEFGHIJKL");
    s.Scene().BtnTextWin();
    EXPECT_EQ(s.Shown(),
              "Bruno :\nCongratulations ABCDEFGHIJKL !!\nThe contract was concluded.\nWelcome to the guild [Pig's tail].");
    s.Next();
    s.Scene().BtnTextWin();
    EXPECT_EQ(s.Shown(), "ABCDEFGHIJKL :\nWhat?! Pig's tail?!");
}

// On a desktop: the refusal goes once a name is typed, and Enter in the
// field confirms it like OK.
TEST(StoryEvent, EnterConfirmsTheTypedNameAndTypingClearsTheRefusal) {
    for (const char* language : {"English", "Japanese"}) {
        Story s(language);
        s.RunUntilStep(5);
        s.t.Do("enter NameInput");
        EXPECT_NE(s.t.W("ErrorText").text, "") << language << ": Enter on nothing is refused like OK";
        EXPECT_EQ(s.Scene().EventPoint(), 5);
        s.t.Do("type NameInput M");
        EXPECT_EQ(s.t.W("ErrorText").text, "") << language;
        s.t.Do("type NameInput Mia");
        s.t.Do("enter NameInput");
        EXPECT_FALSE(s.t.W("InputPanel").shown) << language;
        EXPECT_EQ(s.Scene().EventPoint(), 6) << language;
        EXPECT_EQ(LoadMemberOrDefault(s.t.Save(), 0).name, "Mia") << language;
    }
}

TEST(StoryEvent, JapaneseOpeningUsesJapaneseNamesAndMarks) {
    Story s("Japanese");
    s.RunUntilStep(5);
    EXPECT_EQ(s.t.W("BtnInputName/Text").text, "決定");
    s.EnterName("");
    EXPECT_EQ(s.t.W("ErrorText").text, "名前が入力されていません。");
    s.EnterName("ぶた");
    s.Next();  // step 7
    s.Scene().BtnTextWin();
    EXPECT_EQ(s.Shown(), "ぶた：\nえっ？！豚のしっぽ？！");
    s.RunUntilStep(12);
    s.Scene().BtnTextWin();
    EXPECT_EQ(s.Shown(), "セレネ：\nはじめまして。ぶた様\n私はこのギルドにお仕えするメイドのセレネでございます。");
}

// Level 40 protects the stored record, yet the lines use what was typed, so the spoken name must
// not be read back from the save.
TEST(StoryEvent, GrownMasterKeepsRecordButTheTypedNameIsSpoken) {
    Story s;
    MemberData grown;
    grown.level = 40;
    grown.name = "Veteran";
    SaveMember(s.t.Save(), 0, grown);
    s.RunUntilStep(5);
    s.EnterName("Newbie");
    EXPECT_EQ(LoadMemberOrDefault(s.t.Save(), 0).name, "Veteran");
    s.Scene().BtnTextWin();
    EXPECT_NE(s.Shown().find("Congratulations Newbie !!"), std::string::npos);
}

TEST(StoryEvent, OpeningEndsAtHomeWithEventNameClearedOnlyAsItLeaves) {
    Story s;
    s.RunUntilStep(5);
    s.EnterName("Mia");
    s.RunUntilStep(20);
    // The event name has to survive up to the last line, so that a scene broken off here plays
    // again. The tap that starts the fade clears it, while EventForm is still the current scene.
    EXPECT_EQ(s.t.Data().eventName, "Event01");
    s.t.Frames(30);
    EXPECT_FALSE(s.t.W("anime07").shown);  // the old master has left
    s.Next();
    EXPECT_EQ(s.t.Data().eventName, "");
    // The fallback x would come back if the key were missing, so this shows that the clearing
    // reached the save.
    EXPECT_EQ(s.t.Save().GetString("eventName", "x"), "");
    EXPECT_EQ(s.t.game.Scenes().CurrentName(), "EventForm");  // still fading out
    s.t.Frames(40);
    EXPECT_EQ(s.t.game.Scenes().CurrentName(), "Guild_Home");
}

TEST(StoryEvent, SceneInterruptedBeforeLeavingPlaysAgainFromTheStart) {
    Story s("English", "Quest01");
    s.t.Frames(5);
    s.Next();
    EXPECT_EQ(s.Scene().EventPoint(), 1);
    // The app is closed mid-scene: the next visit home leads back here.
    s.t.game.Scenes().Load("QuestForm");
    s.t.game.Scenes().ApplyPendingLoad();
    EXPECT_EQ(s.t.Save().GetString("eventName", ""), "");  // never written by the scene
    EXPECT_EQ(s.t.Data().eventName, "Quest01");
    s.t.Open("EventForm");
    EXPECT_EQ(s.Scene().EventPoint(), 0);
    EXPECT_EQ(s.Shown(), "S");
}

TEST(StoryEvent, BossScenesShowSeleneAndTheKingThenLeave) {
    struct Case {
        const char* event;
        const char* music;
        int lines;
    } cases[] = {{"Quest01", "event_boss", 2},  {"Quest02", "event_boss", 1}, {"Quest03", "event_boss", 1},
                 {"Quest06", "event_boss", 1},  {"Quest12", "event_boss", 1}, {"Quest18", "event_finale", 4},
                 {"Quest23", "event_finale", 4}};
    for (const Case& c : cases) {
        Story s("English", c.event);
        EXPECT_EQ(s.t.Audio().CurrentMusic(), c.music) << c.event;
        EXPECT_EQ(s.FrontFigure(), "CharaR");
        // Selene is drawn as in her notices on the guild home.
        EXPECT_EQ(s.t.W("CharaR_Image").sprite, "Guild/maid");
        bool kingSpoke = false;
        for (int i = 0; i < c.lines; ++i) {
            s.Scene().BtnTextWin();
            if (s.Shown().rfind("Tarvold :\n", 0) == 0) {
                kingSpoke = true;
                EXPECT_EQ(s.t.W("CharaR_Image").sprite, "Chara/npc03");
            }
            s.Scene().BtnTextWin();
        }
        EXPECT_EQ(kingSpoke, c.lines == 4) << c.event;
        EXPECT_EQ(s.t.Data().eventName, "") << c.event;
        s.t.Frames(40);
        EXPECT_EQ(s.t.game.Scenes().CurrentName(), "Guild_Home") << c.event;
    }
}

// Quest05 has no script. The scene leaves by itself and clears the event name, since a name left
// in place would lead the next visit home back here.
TEST(StoryEvent, UnknownEventGoesHomeInsteadOfTrappingThePlayer) {
    Story s("English", "Quest05");
    s.t.Frames(40);
    EXPECT_EQ(s.t.game.Scenes().CurrentName(), "Guild_Home");
    EXPECT_EQ(s.t.Data().eventName, "");
}

TEST(StoryEvent, FadeInFromDarkAndFadeOutToDark) {
    Story s("English", "Quest02");
    Widget& fade = s.t.W("FadeImage");
    EXPECT_TRUE(fade.shown);
    // Alpha is compared in 255ths and rounded, so float error does not matter. The image starts
    // nearly opaque at 245 and, once the only line of Quest02 is tapped away, returns nearly clear
    // at 10.
    EXPECT_EQ(std::lround(fade.color.a * 255), 245);
    s.t.Frames(30);
    EXPECT_FALSE(fade.shown);
    s.Next();
    EXPECT_TRUE(fade.shown);
    EXPECT_EQ(std::lround(fade.color.a * 255), 10);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shell/event/EventController.h"
#include "tests/support/TestGame.h"

namespace {

struct Opening {
    Opening() {
        t.Data().Load(t.game.Ctx().device.LanguageName());
        t.Data().eventName = "Event01";
        t.Open("EventForm");
        for (int i = 0; i < 200 && Scene().EventPoint() < 1; ++i) t.Frames(1);
    }
    EventController& Scene() { return dynamic_cast<EventController&>(t.Current()); }
    TestGame t;
};

TEST(StoryLook, TheContinueMarkShowsOnlyWhenALineWaitsForATap) {
    Opening o;
    EXPECT_FALSE(o.t.W("NextMark").shown) << "the first line is still being written";
    o.Scene().BtnTextWin();  // shows it whole
    o.t.Frames(1);
    EXPECT_TRUE(o.t.W("NextMark").shown);
    o.t.Frames(15);  // half a second: the mark blinks off
    EXPECT_FALSE(o.t.W("NextMark").shown);
    o.t.Frames(15);
    EXPECT_TRUE(o.t.W("NextMark").shown);
    o.Scene().BtnTextWin();  // the next line starts
    o.t.Frames(1);
    EXPECT_FALSE(o.t.W("NextMark").shown);
}

TEST(StoryLook, BrunoHasOneFace) {
    Opening o;
    while (o.Scene().EventPoint() < 2) {
        if (!o.Scene().TalkText().empty()) o.Scene().BtnTextWin();
        o.Scene().BtnTextWin();
    }
    // The portrait beside the text and the figure in the hall are separate widgets, so both have
    // to be given the same picture.
    EXPECT_EQ(o.t.W("CharaR_Image").sprite, "Member/chara17");
    EXPECT_EQ(o.t.W("anime07").sprite, "Member/chara17");
}

// The newcomer wears no crown badge until the contract names them; from
// then on the story shows the guild master's portrait, in the hall as well.
TEST(StoryLook, TheCrownComesWithTheName) {
    Opening o;
    EXPECT_EQ(o.t.W("CharaL_Image").sprite, "Member/newcomer");
    EXPECT_EQ(o.t.W("anime01").sprite, "Member/newcomer");
    // Stops at step 5, where taps no longer move the story and only a name does.
    while (o.Scene().EventPoint() < 5) {
        if (!o.Scene().TalkText().empty()) o.Scene().BtnTextWin();
        o.Scene().BtnTextWin();
    }
    EXPECT_EQ(o.t.W("CharaL_Image").sprite, "Member/newcomer") << "the name is still to be written";
    o.t.W("NameInput").text = "Mia";
    o.Scene().BtnInputName();
    EXPECT_EQ(o.Scene().EventPoint(), 6);
    EXPECT_EQ(o.t.W("CharaL_Image").sprite, "Member/chara00");
    EXPECT_EQ(o.t.W("anime01").sprite, "Member/chara00");

    // A boss scene asks for no name, so it has to start with the guild master's portrait.
    TestGame boss;
    boss.Data().Load(boss.game.Ctx().device.LanguageName());
    boss.Data().eventName = "Quest02";
    boss.Open("EventForm");
    EXPECT_EQ(boss.W("CharaL_Image").sprite, "Member/chara00");
}

}  // namespace

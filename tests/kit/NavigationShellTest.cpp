// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/ButtonController.h"
#include "kit/StatusBar.h"
#include "tests/support/TestGame.h"

namespace {

// A type of its own, so a cast can tell the object planted by the test from music that a screen
// keeps under the same name.
struct MarkerSurvivor : Survivor {};

// Only money is grouped by thousands; the separators must also be right after a minus sign. Food
// and mana appear as plain digits.
TEST(StatusBar, FormatsMoneyWithSeparatorsAndCountsPlain) {
    struct Case {
        long long value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1999999999, "1,999,999,999"}, {-1234567, "-1,234,567"}};
    for (auto& c : cases) EXPECT_EQ(GroupThousands(c.value), c.text);

    TestGame t;
    t.Open("SystemForm");
    t.Data().money = 1999999999;
    t.Data().food = 9999999;
    t.Data().mana = 9999;
    t.Data().Guild_Member_ID = {0, 3, 1};
    // Members in state 0 count as waiting, here two of the three.
    t.Data().Guild_Member_State = {0, 5, 0};
    StatusBar bar(t.Data());
    Widget root("root", WidgetKind::Panel);
    bar.Build(root);
    EXPECT_EQ(root.Child("MoneyText").text, "1,999,999,999");
    EXPECT_EQ(root.Child("FoodText").text, "9999999");
    EXPECT_EQ(root.Child("ManaText").text, "9999");
    EXPECT_EQ(root.Child("WaitText").text, "2 / 3");
    EXPECT_EQ(root.Child("CostText").text, "25");
    EXPECT_EQ(root.Child("WaitTitle").text, "Waiting members");
}

TEST(StatusBar, JapaneseTitles) {
    TestGame t("Japanese");
    t.Open("SystemForm");
    EXPECT_EQ(t.W("MoneyTitle").text, "所持金");
    EXPECT_EQ(t.W("CostTitle").text, "1日の消費食料");
    EXPECT_EQ(t.W("Button3/Text").text, "酒場");
}

// Follows the fade frame by frame, from the sound at the tap to the load.
TEST(ScreenChange, FadesForSeventeenHundredthsThenLoads) {
    TestGame t;
    t.Open("SystemForm");
    Widget& fade = t.W("image_Fade");
    // Sounds logged while the screen opened are left out of the comparison.
    const std::size_t before = t.Audio().log.size();
    t.W("Button4").onClick();
    EXPECT_EQ(std::vector<std::string>(t.Audio().log.begin() + static_cast<std::ptrdiff_t>(before), t.Audio().log.end()),
              std::vector<std::string>{"sound:se_Move"})
        << "the tap plays the move sound at once";
    std::vector<int> alphas;
    // The alpha is read before each frame, so the first value is the one set by the tap. The loop
    // ends as soon as the scene changes, because the fade widget belongs to the old screen.
    for (int i = 0; i < 40 && t.game.Scenes().CurrentName() == "SystemForm"; ++i) {
        alphas.push_back(static_cast<int>(std::lround(fade.color.a * 255)));
        t.Frames(1);
    }
    EXPECT_EQ(t.game.Scenes().CurrentName(), "ShopForm");
    // Steps of 15 every 0.01 s from 15 at the tap; a 1/30 s frame runs the
    // three or four steps due by then: 0.033 s -> 60, 0.067 s -> 105,
    // 0.1 s -> 165, 0.133 s -> 210, 0.167 s -> 255; the load is due at
    // 0.17 s and happens on the frame at 0.2 s.
    EXPECT_EQ(alphas, (std::vector<int>{15, 60, 105, 165, 210, 255}));
}

// The load comes on the first frame that reaches 0.17 s: two frames of 0.1 s, four of 0.05 s,
// seventeen of 0.01 s or a single one of 0.2 s.
TEST(ScreenChange, LoadsAtSeventeenHundredthsWhateverTheFrameRate) {
    struct Case {
        float frame;
        int framesToLoad;
    } cases[] = {{0.1f, 2}, {0.05f, 4}, {0.01f, 17}, {0.2f, 1}};
    for (const Case& c : cases) {
        TestGame t;
        t.Open("SystemForm");
        t.W("Button4").onClick();
        int frames = 0;
        while (frames < 100 && t.game.Scenes().CurrentName() == "SystemForm") {
            t.game.Frame(c.frame);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToLoad) << c.frame;
    }
}

TEST(ScreenChange, OwnBarButtonIsDisabled) {
    struct Case {
        const char* scene;
        const char* button;
    } cases[] = {{"Guild_Home", "Button1"},
                 {"QuestForm", "Button2"},
                 {"BarForm", "Button3"},
                 {"ShopForm", "Button4"},
                 {"SystemForm", "Button5"}};
    for (auto& c : cases) {
        TestGame t;
        t.Data().eventName = "";
        t.Open(c.scene);
        for (const char* b : {"Button1", "Button2", "Button3", "Button4", "Button5"})
            EXPECT_EQ(t.W(b).interactable, std::string(b) != c.button) << c.scene << " " << b;
        EXPECT_FALSE(t.Try(std::string("tap ") + c.button)) << c.scene;
    }
}

TEST(ScreenChange, HomeButtonPlaysThePendingStory) {
    TestGame t;
    t.Open("SystemForm");
    t.Do("tap Button1");
    t.Do("expect-scene EventForm");
    // The first game keeps the story it starts with; this one has it removed, so the same button
    // leads home.
    TestGame noStory;
    noStory.Open("SystemForm");
    noStory.Data().eventName = "";
    noStory.Do("tap Button1");
    noStory.Do("expect-scene Guild_Home");
}

// The kept music survives only on the way from ShopForm into a shop. Going back to the hub, going
// home or entering a shop from elsewhere drops it.
TEST(ShopMusic, CarriesOnlyFromTheHubIntoShops) {
    struct Case {
        const char* from;
        const char* button;  // handler on the "from" screen
        const char* to;
        bool survives;
    } cases[] = {
        {"ShopForm", "ShopGeneralForm", "ShopGeneralForm", true},
        {"ShopGeneralForm", "ShopForm", "ShopForm", false},
        {"ShopForm", "Guild_Home", "Guild_Home", false},
        {"SystemForm", "ShopGeneralForm", "ShopGeneralForm", false},
    };
    for (auto& c : cases) {
        TestGame t;
        t.Data().eventName = "";
        t.Open(c.from);
        // Planted after the screen has opened, so that anything the screen itself keeps under this
        // name cannot replace it.
        t.game.Scenes().Keep("ShopSound", std::make_unique<MarkerSurvivor>());
        // A controller made for the current screen lets the test ask for any target, even one that
        // the screen has no button for.
        ButtonController shell(t.game.Ctx(), t.Current());
        shell.MLoadScene(c.to);
        for (int i = 0; i < 30 && t.game.Scenes().CurrentName() == c.from; ++i) t.Frames(1);
        EXPECT_EQ(t.game.Scenes().CurrentName(), c.to);
        // The very music object of the start survives or not; the hub then starts its own.
        EXPECT_EQ(dynamic_cast<MarkerSurvivor*>(t.game.Scenes().FindSurvivor("ShopSound")) != nullptr, c.survives)
            << c.from << " -> " << c.to;
    }
}

TEST(BackKey, FollowsTheSceneTable) {
    struct Case {
        const char* scene;
        const char* after;  // "" = stays
    } cases[] = {
        {"ForestForm", "Guild_Home"},
        {"MineForm", "Guild_Home"},
        {"GuildShopForm", "Guild_Home"},
        {"MemberForm", "Guild_Home"},
        {"LuckyStatueForm", "Guild_Home"},
        {"TrainingForm", "Guild_Home"},
        {"ShopBuildForm", "ShopForm"},
        {"ShopGeneralForm", "ShopForm"},
        {"ShopKajiForm", "ShopForm"},
        {"ShopPawnForm", "ShopForm"},
        {"ShopExchangeForm", "ShopForm"},
        {"ShopRebornForm", "ShopForm"},
        {"QuestForm", ""},
        {"BarForm", ""},
        {"ShopForm", ""},
        {"SystemForm", ""},
        {"DayEndForm", ""},
        {"EventForm", ""},
        {"MainTitle", ""},
    };
    for (auto& c : cases) {
        TestGame t;
        t.Data().eventName = "";
        t.Open(c.scene);
        t.Do("back");
        t.Frames(30);
        EXPECT_EQ(t.game.Scenes().CurrentName(), *c.after ? c.after : c.scene) << c.scene;
        EXPECT_FALSE(t.Device().quitRequested);
    }
}

TEST(QuitDialog, OnlyOnTheGuildHomeInBothLanguages) {
    struct Case {
        const char* language;
        const char* msg;
        const char* yes;
        const char* no;
    } cases[] = {{"English", "Quit the game?", "YES", "NO"}, {"Japanese", "ゲームを終了しますか？", "はい", "いいえ"}};
    for (auto& c : cases) {
        TestGame t(c.language);
        t.Data().eventName = "";
        t.Open("Guild_Home");
        t.Do("back");
        ASSERT_TRUE(t.W("EscapePanel").shown) << c.language;
        EXPECT_EQ(t.W("EscapePanel/Window/MsgText").text, c.msg);
        EXPECT_EQ(t.W("EscapePanel/Window/BtnYes/Text").text, c.yes);
        EXPECT_EQ(t.W("EscapePanel/Window/BtnNo/Text").text, c.no);
        t.Do("tap EscapePanel/Window/BtnNo");
        EXPECT_FALSE(t.W("EscapePanel").shown);
        EXPECT_FALSE(t.Device().quitRequested);
        // Opens the dialog a second time, which shows that NO only closed it and left the back key
        // working.
        t.Do("back");
        t.Do("tap EscapePanel/Window/BtnYes");
        EXPECT_TRUE(t.Device().quitRequested) << c.language;
    }
    TestGame other;
    other.Open("QuestForm");
    // Find returns null, so other screens have no such panel at all, not just a hidden one.
    EXPECT_EQ(other.Current().Root().Find("EscapePanel"), nullptr);
}

// Tests both sides of the limit: with 14 the button leaves the player in ShopForm, with 15 it
// opens ShopRebornForm.
TEST(BackKey, RebirthNeedsQuestFifteen) {
    for (int max : {14, 15}) {
        TestGame t;
        t.Open("ShopForm");
        t.Data().QuestListMax = max;
        ButtonController shell(t.game.Ctx(), t.Current());
        shell.BtnShopReborn();
        t.Frames(30);
        EXPECT_EQ(t.game.Scenes().CurrentName(), max > 14 ? "ShopRebornForm" : "ShopForm");
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shell/system/SystemController.h"
#include "tests/support/TestGame.h"

namespace {

// Adds a typed view of the current screen; the reference cast throws std::bad_cast if another
// screen is current.
struct SystemScreen : TestGame {
    explicit SystemScreen(const std::string& language = "English") : TestGame(language) {}
    void OpenSystem() { Open("SystemForm"); }
    SystemController& S() { return dynamic_cast<SystemController&>(Current()); }
};

// Five steps cover the range 0 to 1, so 0.5 lies between steps 2 (0.4) and 3 (0.6) and is shown as
// 3.
TEST(SystemScreen, StoredHalfVolumeShowsStepThreeAndStepThreeStoresPointSix) {
    SystemScreen g;
    g.Save().SetFloat("SoundVolume", 0.5f);
    g.Data().Load("English");
    g.OpenSystem();
    EXPECT_FLOAT_EQ(g.W("SoundPanel/Slider").value, 3);
    EXPECT_EQ(g.W("SoundPanel/Image/Text").text, "3");
    EXPECT_EQ(g.W("SoundPanel/Image").sprite, "Icon/sound_on");
    EXPECT_EQ(g.W("PlaceTitle/Text").text, "System");
    EXPECT_EQ(g.W("SoundPanel/Text").text, "Volume setting :");
    // Opening the screen leaves the volume at 0.5; showing step 3 does not round it to 0.6.
    EXPECT_FLOAT_EQ(g.Audio().MusicVolume(), 0.5f);
    // The slider already stands at 3, yet setting it there again must store the step's own volume,
    // 0.6.
    g.Do("slide SoundPanel/Slider 3");
    EXPECT_FLOAT_EQ(g.Save().GetFloat("SoundVolume", -1), 0.6f);
    EXPECT_FLOAT_EQ(g.Audio().MusicVolume(), 0.6f);
    g.Do("slide SoundPanel/Slider 5");
    EXPECT_FLOAT_EQ(g.Save().GetFloat("SoundVolume", -1), 1.0f);
    EXPECT_EQ(g.W("SoundPanel/Image/Text").text, "5");
}

TEST(SystemScreen, StepZeroSilencesEveryLaterScreen) {
    SystemScreen g;
    g.OpenSystem();
    g.Do("slide SoundPanel/Slider 0");
    EXPECT_FLOAT_EQ(g.Save().GetFloat("SoundVolume", -1), 0.0f);
    EXPECT_EQ(g.W("SoundPanel/Image").sprite, "Icon/sound_off");
    EXPECT_EQ(g.W("SoundPanel/Image/Text").text, "0");
    EXPECT_FLOAT_EQ(g.Audio().MusicVolume(), 0.0f);
    g.Do("tap Button2");
    g.Do("expect-scene QuestForm");
    EXPECT_FLOAT_EQ(g.Audio().MusicVolume(), 0.0f);
    // The quest track is still the current music, so silence comes from the volume and not from a
    // missing track.
    EXPECT_EQ(g.Audio().CurrentMusic(), "quest");
}

// The test stores no value first, and the button starts as on; the taps then write 0 and 1.
TEST(SystemScreen, DayEndToggleSavedBothTimes) {
    SystemScreen g("Japanese");
    g.OpenSystem();
    EXPECT_EQ(g.W("BtnDayEnd/Text").text, "一日の終わり確認画面の表示[する]");
    g.Do("tap BtnDayEnd");
    // The fallback -1 differs from both valid values, so a missing entry cannot pass for a stored
    // one.
    EXPECT_EQ(g.Save().GetInt("DayEndDialog", -1), 0);
    EXPECT_EQ(g.W("BtnDayEnd/Text").text, "一日の終わり確認画面の表示[しない]");
    g.Do("tap BtnDayEnd");
    EXPECT_EQ(g.Save().GetInt("DayEndDialog", -1), 1);
    EXPECT_EQ(g.W("BtnDayEnd/Text").text, "一日の終わり確認画面の表示[する]");
    int clicks = 0;
    // A comparison yields 0 or 1, so adding it counts the matching log entries.
    for (const std::string& e : g.Audio().log) clicks += e == "sound:se_click";
    EXPECT_EQ(clicks, 2);
}

// The home's "While you were away" panel: on by default, switched off and on
// again, each change durable at once in the preference store.
TEST(SystemScreen, AwaySummaryToggleIsDurableAtOnce) {
    SystemScreen g;
    g.OpenSystem();
    EXPECT_EQ(g.W("BtnAwaySummary/Text").text, "While you were away panel[ON]");
    const int saves = g.Prefs().SaveCount();
    g.Do("tap BtnAwaySummary");
    EXPECT_EQ(g.Prefs().GetInt("AwaySummary", -1), 0);
    EXPECT_EQ(g.W("BtnAwaySummary/Text").text, "While you were away panel[OFF]");
    EXPECT_EQ(g.Prefs().SaveCount(), saves + 1);
    EXPECT_TRUE(g.Prefs().Unsaved().empty());
    g.Do("tap BtnAwaySummary");
    EXPECT_EQ(g.Prefs().GetInt("AwaySummary", -1), 1);
    SystemScreen ja("Japanese");
    ja.Prefs().SetInt("AwaySummary", 0);
    ja.OpenSystem();
    EXPECT_EQ(ja.W("BtnAwaySummary/Text").text, "「留守の間に」の表示[しない]");
}

// A negative value reads as off, and the tap writes a plain 1 instead of negating what was stored.
TEST(SystemScreen, OddDayEndValueCountsAsOffAndTurnsOn) {
    SystemScreen g;
    g.Save().SetInt("DayEndDialog", -2);
    g.Data().Load("English");
    g.OpenSystem();
    EXPECT_EQ(g.W("BtnDayEnd/Text").text, "End of the day confirmation screen[OFF]");
    g.Do("tap BtnDayEnd");
    EXPECT_EQ(g.Save().GetInt("DayEndDialog", -1), 1);
    EXPECT_EQ(g.W("BtnDayEnd/Text").text, "End of the day confirmation screen[ON]");
}

// The guild home asks before ending the day for any value above 0: the
// button says so, and one tap turns it off.
TEST(SystemScreen, DayEndValueAboveOneCountsAsOnAndTurnsOff) {
    // A value of 2 must turn into 0 in one tap; a toggle testing for exactly 1 would take it for
    // off.
    SystemScreen g;
    g.Save().SetInt("DayEndDialog", 2);
    g.Data().Load("Japanese");
    g.OpenSystem();
    EXPECT_EQ(g.W("BtnDayEnd/Text").text, "一日の終わり確認画面の表示[する]");
    g.Do("tap BtnDayEnd");
    EXPECT_EQ(g.Save().GetInt("DayEndDialog", -1), 0);
    EXPECT_EQ(g.W("BtnDayEnd/Text").text, "一日の終わり確認画面の表示[しない]");
}

TEST(SystemScreen, LanguageAppliesAtOnceAndIsKept) {
    SystemScreen g;
    g.OpenSystem();
    EXPECT_EQ(g.W("BtnLangSystem").look, Look::PrimaryButton);
    g.Do("tap BtnLangJapanese");
    EXPECT_EQ(g.Prefs().GetString("Language", ""), "Japanese");
    EXPECT_GE(g.Prefs().SaveCount(), 1);
    // This screen speaks it at once: its own texts, the status bar and the bottom bar.
    g.Do("expect-scene SystemForm");
    EXPECT_EQ(g.W("PlaceTitle/Text").text, "システム");
    EXPECT_EQ(g.W("SoundPanel/Text").text, "音量設定：");
    EXPECT_EQ(g.W("MoneyTitle").text, "所持金");
    EXPECT_EQ(g.W("Button1/Text").text, "ホーム");
    EXPECT_EQ(g.W("BtnLangJapanese").look, Look::PrimaryButton);
    EXPECT_EQ(g.W("BtnLangSystem").look, Look::SecondaryButton);
    g.Do("tap BtnDayEnd");
    EXPECT_EQ(g.W("BtnDayEnd/Text").text, "一日の終わり確認画面の表示[しない]");
    g.Do("tap BtnDayEnd");
    g.Do("tap Button2");
    g.Do("expect-scene QuestForm");
    g.Do("expect クエスト");
    // Back to the system's language (English here), again at once.
    g.Do("tap Button5");
    g.Do("expect-scene SystemForm");
    g.Do("tap BtnLangSystem");
    EXPECT_EQ(g.Prefs().GetString("Language", "?"), "");
    EXPECT_EQ(g.W("PlaceTitle/Text").text, "System");
    g.Do("tap BtnLangEnglish");  // the language already spoken: nothing to redraw
    EXPECT_EQ(g.Prefs().GetString("Language", "?"), "English");
    EXPECT_EQ(g.W("BtnLangEnglish").look, Look::PrimaryButton);
    g.Do("tap Button2");
    g.Do("expect-scene QuestForm");
    g.Do("expect Quest");
}

// Walks both answers: No hides the panel without asking the device to quit, and Yes, after the
// panel is opened again, sets the quit request.
TEST(SystemScreen, QuitDialog) {
    SystemScreen g;
    g.OpenSystem();
    EXPECT_FALSE(g.W("EscapePanel").shown);
    g.Do("tap BtnEscape");
    EXPECT_TRUE(g.W("EscapePanel").shown);
    EXPECT_EQ(g.W("EscapePanel/Window/MsgText").text, "Quit the game?");
    EXPECT_EQ(g.W("EscapePanel/Window/BtnYes/Text").text, "YES");
    g.Do("tap EscapePanel/Window/BtnNo");
    EXPECT_FALSE(g.W("EscapePanel").shown);
    EXPECT_FALSE(g.Device().quitRequested);
    g.Do("tap BtnEscape");
    g.Do("tap EscapePanel/Window/BtnYes");
    EXPECT_TRUE(g.Device().quitRequested);
    g.Do("back");  // the back key does nothing here
    EXPECT_EQ(g.game.Scenes().CurrentName(), "SystemForm");
}

}  // namespace

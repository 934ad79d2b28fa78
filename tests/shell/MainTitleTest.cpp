// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/StoredTimestamp.h"
#include "shell/MainTitle.h"
#include "state/RealTime.h"
#include "tests/support/TestGame.h"

namespace {

struct Title : ::testing::Test {
    TestGame t;
    MainTitle& title() { return static_cast<MainTitle&>(t.Current()); }
    void SetUp() override {
        t.game.Start();
        // Longer than the 0.3 after which the start button is known to appear, so tests can tap at
        // once.
        t.Do("wait 0.5");
    }
};

TEST_F(Title, LoadsTheStateThenOffersStart) {
    // The fixture's game is already past loading, so a new one is needed to see the state before
    // the start button shows.
    TestGame fresh;
    fresh.game.Start();
    EXPECT_TRUE(fresh.Data().dataRead);
    EXPECT_FALSE(fresh.W("button_Start").shown);
    EXPECT_TRUE(fresh.W("image_load").shown);
    fresh.Do("wait 0.3");
    EXPECT_TRUE(fresh.W("button_Start").shown);
    EXPECT_FALSE(fresh.W("image_load").shown);
    EXPECT_EQ(fresh.W("image_Title").sprite, "MainTitle/main_title_en");
    EXPECT_EQ(fresh.Device().frameRate, 30);
}

TEST_F(Title, JapaneseTitlePicture) {
    TestGame ja("Japanese");
    ja.game.Start();
    EXPECT_EQ(ja.W("image_Title").sprite, "MainTitle/main_title_jp");
    EXPECT_EQ(ja.W("RestorePanel/Window/MsgText").text, "設定値を初期化しますか？\n栽培中の鉱石の種などは消去されます。");
}

TEST_F(Title, StartPlaysTheStoryOnAFreshSave) {
    t.Do("tap button_Start");
    t.Do("expect-scene EventForm");
    // The title's own sound, and not the screen-change sound of the other screens.
    const auto& log = t.Audio().log;
    EXPECT_NE(std::find(log.begin(), log.end(), "sound:se_title"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "sound:se_Move"), log.end());
}

TEST_F(Title, MusicTakesTheSavedVolume) {
    TestGame quiet;
    // Written before Start, because the title music begins there with the volume found in the
    // save.
    quiet.Save().SetFloat("SoundVolume", 0.25f);
    quiet.game.Start();
    EXPECT_EQ(quiet.Audio().CurrentMusic(), "title");
    EXPECT_FLOAT_EQ(quiet.Audio().MusicVolume(), 0.25f);
}

TEST_F(Title, StartGoesHomeWhenNoStoryIsPending) {
    t.Data().eventName = "";
    t.Do("tap button_Start");
    t.Do("expect-scene Guild_Home");
}

TEST_F(Title, FifthTapOpensTheResetAndNoStartsOver) {
    for (int i = 0; i < 4; ++i) t.Do("tap BtnRestore");
    EXPECT_FALSE(t.W("RestorePanel").shown);
    t.Do("tap BtnRestore");
    EXPECT_TRUE(t.W("RestorePanel").shown);
    EXPECT_EQ(t.W("RestorePanel/Window/MsgText").text, "Do you want to initialize\nthe setting value?");
    t.Do("tap RestorePanel/Window/BtnNo");
    EXPECT_FALSE(t.W("RestorePanel").shown);
    // Four taps doing nothing again shows that No set the count back to zero; otherwise the panel
    // would open on the first of them.
    for (int i = 0; i < 4; ++i) t.Do("tap BtnRestore");
    EXPECT_FALSE(t.W("RestorePanel").shown);
    t.Do("tap BtnRestore");
    EXPECT_TRUE(t.W("RestorePanel").shown);
}

TEST_F(Title, ResetClearsTimersAndSettingsOnly) {
    t.Data().money = 1234;
    t.Data().LuckyFlg = 15;
    t.Data().sound_volume = 0.3f;
    // Filled with non-zero entries so that the ten zeros expected later prove the reset wrote the
    // list.
    t.Save().SetIntList("arMineSeedNo", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 5; ++i) t.Do("tap BtnRestore");
    // Remembered so the check below can tell that the reset really stored the preferences and did
    // not just change them in memory.
    int prefSaves = t.Prefs().SaveCount();
    t.Do("tap RestorePanel/Window/BtnYes");
    EXPECT_FALSE(t.W("RestorePanel").shown);
    EXPECT_EQ(t.Save().GetIntList("arMineSeedNo", {}), std::vector<std::int32_t>(10, 0));
    EXPECT_EQ(t.Save().GetIntList("arMineMaxTime", {}), std::vector<std::int32_t>(10, 0));
    std::string stamp = t.Prefs().GetString("MinePassageTime", "");
    ASSERT_FALSE(stamp.empty());
    EXPECT_EQ(stamp[0], '-');
    for (const char* key : {"FoodLeaveDate", "GuildShopDate", "GeneralFoodDate"})
        EXPECT_EQ(t.Prefs().GetString(key, ""), stamp) << key;
    EXPECT_GT(t.Prefs().SaveCount(), prefSaves);
    EXPECT_EQ(t.Save().GetInt("LuckyFlg", -1), 0);
    EXPECT_EQ(t.Save().GetFloat("SoundVolume", -1), 1.0f);
    // The money in memory survives, and the reset does not write it to the save on the side
    // either.
    EXPECT_EQ(t.Data().money, 1234);
    EXPECT_FALSE(t.Save().Has("money"));
    // The counter stays at 0: the next tap opens the panel at once.
    t.Do("tap BtnRestore");
    EXPECT_TRUE(t.W("RestorePanel").shown);
}

TEST_F(Title, ResetAfterTheClockWentBackGivesTheTimersNoTimeAtAll) {
    RealTime(t.Prefs(), t.clock).Now();  // an earlier visit saw this moment
    t.Do("clock -600");                  // ten hours back, then the hidden reset
    for (int i = 0; i < 5; ++i) t.Do("tap BtnRestore");
    t.Do("tap RestorePanel/Window/BtnYes");
    t.Do("clock +600");  // back to where the clock had been
    RealTime time(t.Prefs(), t.clock);
    for (const char* key : {"MinePassageTime", "FoodLeaveDate", "GuildShopDate", "GeneralFoodDate"})
        EXPECT_EQ(time.ElapsedMinutes(key), 0) << key;
}

TEST_F(Title, PrivacyPolicyOpensThePageOfTheLanguage) {
    t.Do("tap BtnPrivacyPolicy");
    // Stops before the index below if no page was opened.
    ASSERT_EQ(t.Device().openedUrls.size(), 1u);
    EXPECT_EQ(t.Device().openedUrls[0], MainTitle::kPrivacyUrlEn);
    TestGame ja("Japanese");
    ja.game.Start();
    ja.Do("tap BtnPrivacyPolicy");
    ASSERT_EQ(ja.Device().openedUrls.size(), 1u);
    EXPECT_EQ(ja.Device().openedUrls[0], MainTitle::kPrivacyUrlJa);
    // Guards the two checks above, which would both pass with one shared address and prove nothing
    // about the language.
    EXPECT_STRNE(MainTitle::kPrivacyUrlJa, MainTitle::kPrivacyUrlEn);
}

TEST_F(Title, WithoutABrowserThePageAddressIsShown) {
    EXPECT_FALSE(t.W("UrlPanel").shown);
    t.Device().noBrowser = true;
    t.Do("tap BtnPrivacyPolicy");
    ASSERT_TRUE(t.W("UrlPanel").shown);
    EXPECT_EQ(t.W("UrlPanel/Window/UrlTitle").text, "The page could not be opened.");
    EXPECT_EQ(t.W("UrlPanel/Window/UrlText").text, MainTitle::kPrivacyUrlEn);
    t.Do("tap BtnUrlClose");
    EXPECT_FALSE(t.W("UrlPanel").shown);
    t.Device().noBrowser = false;
    t.Do("tap BtnPrivacyPolicy");
    EXPECT_FALSE(t.W("UrlPanel").shown) << "a page that opened says nothing";
}

}  // namespace

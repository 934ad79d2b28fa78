// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shell/system/SystemSettings.h"

namespace {

using namespace system_settings;

TEST(SystemVolume, StepOfAStoredVolume) {
    struct V {
        float volume;
        int step;
    };
    const V table[] = {{-1.0f, 0}, {0.0f, 0}, {0.01f, 1}, {0.2f, 1}, {0.3f, 2},  {0.4f, 2},
                       {0.5f, 3},  {0.6f, 3}, {0.7f, 4},  {0.8f, 4}, {0.81f, 5}, {1.0f, 5}};
    for (const V& v : table) EXPECT_EQ(VolumeStep(v.volume), v.step) << v.volume;
}

TEST(SystemVolume, VolumeOfAStepRoundTrips) {
    EXPECT_FLOAT_EQ(StepVolume(3), 0.6f);
    EXPECT_FLOAT_EQ(StepVolume(0), 0.0f);
    EXPECT_FLOAT_EQ(StepVolume(5), 1.0f);
    // Steps outside 0 to 5 are clamped to the nearer end.
    EXPECT_FLOAT_EQ(StepVolume(9), 1.0f);
    EXPECT_FLOAT_EQ(StepVolume(-2), 0.0f);
    // Guards against rounding: 0.6f is slightly above 0.6, so five times it, rounded up in double
    // precision, would give 4 instead of 3.
    for (int s = 0; s <= 5; ++s) EXPECT_EQ(VolumeStep(StepVolume(s)), s);
    EXPECT_STREQ(VolumeIcon(0.0f), "Icon/sound_off");
    EXPECT_STREQ(VolumeIcon(0.2f), "Icon/sound_on");
}

TEST(SystemDayEnd, ToggleFlipsAndMendsOddValues) {
    EXPECT_EQ(ToggleDayEndDialog(1), 0);
    EXPECT_EQ(ToggleDayEndDialog(0), 1);
    EXPECT_EQ(ToggleDayEndDialog(-3), 1);
    EXPECT_EQ(ToggleDayEndDialog(ToggleDayEndDialog(1)), 1);
}

TEST(SystemLanguage, ChoiceOverTheSystemsLanguage) {
    MemoryPrefStore prefs;
    EXPECT_EQ(StartLanguage(prefs, "Japanese"), "Japanese");
    EXPECT_EQ(StartLanguage(prefs, "English"), "English");
    StoreLanguage(prefs, Language::Japanese);
    EXPECT_EQ(prefs.SaveCount(), 1);
    EXPECT_EQ(prefs.GetString(kLanguageKey, "?"), "Japanese");
    EXPECT_EQ(StartLanguage(prefs, "English"), "Japanese");
    // The latest StartLanguage call on this store was given English, and that wins over the
    // argument here.
    EXPECT_EQ(SystemLanguage(prefs, "Japanese"), "English");  // as found at start-up
    // StartLanguage has not run on this store, so the argument is used.
    MemoryPrefStore fresh;
    EXPECT_EQ(SystemLanguage(fresh, "Japanese"), "Japanese");
    StoreLanguage(prefs, Language::English);
    EXPECT_EQ(StartLanguage(prefs, "Japanese"), "English");
    StoreLanguage(prefs, Language::System);
    EXPECT_EQ(prefs.GetString(kLanguageKey, "?"), "");
    EXPECT_EQ(StartLanguage(prefs, "Japanese"), "Japanese");
    // An unknown stored name counts as no choice, and a system language the game lacks, such as
    // French, falls back to English.
    prefs.SetString(kLanguageKey, "Klingon");
    EXPECT_EQ(StoredLanguage(prefs), Language::System);
    EXPECT_EQ(LanguageName(Language::System, "French"), "English");
}

}  // namespace

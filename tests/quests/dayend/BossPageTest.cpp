// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "tests/quests/dayend/DayEndFixture.h"

namespace {

// The boss page names the boss, shows its HP as a number beside the bar,
// and marks level-ups in the player's language.
TEST(BossPage, NamesTheBossAndCountsItsHpDown) {
    struct Case {
        const char* language;
        const char* boss;
        const char* mark;
    } cases[] = {{"English", "Grizzly", "LvUP!"}, {"Japanese", "グリズリー", "レベルUP!"}};
    for (const Case& c : cases) {
        DayEndFixture f(c.language);
        f.Data().QuestBoss = 2;
        f.Roster({{DayEndFixture::Champion("Master", 0), 100}});
        f.Open();
        f.RunDay();
        const DayRecord& day = f.Screen().Record();
        ASSERT_EQ(day.BossResult, 1) << "the champion wins";
        f.Tap("BtnNextPage1");
        EXPECT_EQ(f.W("BossName").text, c.boss);
        EXPECT_EQ(f.W("BossImage").sprite, "Icon/btn_boss");
        ASSERT_EQ(day.BossMaxHP, 500);
        // The first of thirty steps shows at once: 500 x 29/30 = 483.3.
        EXPECT_EQ(f.W("BossHPText").text, "483 / 500");
        f.Frames(60);
        EXPECT_EQ(f.W("BossHPText").text, "0 / 500");
        EXPECT_EQ(f.W("BossHPBar").fill, 0.f);
        EXPECT_EQ(f.W("Chara1/LevelUp/Text").text, c.mark);
        EXPECT_EQ(f.W("Chara5/Image").sprite, "Others/NoneImage");
    }
}

}  // namespace

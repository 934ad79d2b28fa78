// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "state/MemberDisplay.h"

namespace {

using namespace MemberDisplay;

TEST(MemberDisplay, SpritesAndTexts) {
    EXPECT_EQ(PortraitSprite(7), "Member/chara07");
    EXPECT_EQ(PortraitSprite(48), "Member/chara48");
    EXPECT_EQ(PortraitSprite(0), "Member/chara00");
    EXPECT_EQ(LevelText(12), "Lv12");
    EXPECT_EQ(LevelDetailText(12, false), "Lv:12");
    // The Japanese form uses a full-width colon.
    EXPECT_EQ(LevelDetailText(12, true), "Lv：12");
    EXPECT_EQ(RebirthMark(0), "");
    EXPECT_EQ(RebirthMark(3), "+3");
    // Rank 0 has no icon of its own and shows a placeholder from another folder.
    EXPECT_EQ(RankIconSprite(0), "Others/NoneImage");
    EXPECT_EQ(RankIconSprite(4), "Icon/rank4");
}

TEST(MemberDisplay, EquipmentIconsByJob) {
    struct Case {
        int job;
        const char* weapon;
        const char* armor;
    };
    // Jobs 0 and 1 share a weapon icon. Armor comes in three groups: jobs 0 to 2, 3 and 4, 5 and
    // 6.
    const Case cases[] = {
        {0, "Icon/weapon1", "Icon/armor1"}, {1, "Icon/weapon1", "Icon/armor1"}, {2, "Icon/weapon2", "Icon/armor1"},
        {3, "Icon/weapon3", "Icon/armor2"}, {4, "Icon/weapon4", "Icon/armor2"}, {5, "Icon/weapon5", "Icon/armor3"},
        {6, "Icon/weapon6", "Icon/armor3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeaponIconSprite(c.job), c.weapon) << c.job;
        EXPECT_EQ(ArmorIconSprite(c.job), c.armor) << c.job;
    }
}

TEST(MemberDisplay, BoostedStats) {
    MemberData m;
    m.hp = 200;
    m.atk = 41;
    m.def = 33;
    m.spd = 10;
    m.skill1 = 5;  // not a stat skill
    m.sLv1 = 90;
    m.skill2 = 2;
    m.sLv2 = 25;
    m.skill3 = 4;
    m.sLv3 = 29;

    // 25% of 41 is 10.25, and the fraction is dropped: 41 + 10 = 51.
    const ShownStat atk = Boosted(m, Stat::Atk);
    EXPECT_EQ(atk.value, 51);
    EXPECT_EQ(atk.Text(), "51");
    EXPECT_EQ(atk.color, colors::Cyan);

    // Slot 1 holds level 90 of a skill that raises no stat, so hp must stay at 200.
    const ShownStat hp = Boosted(m, Stat::Hp);
    EXPECT_EQ(hp.value, 200);
    EXPECT_EQ(hp.color, colors::White);

    EXPECT_EQ(Boosted(m, Stat::Def).value, 33);
    EXPECT_EQ(Boosted(m, Stat::Spd).value, 12);  // 10 + 2.9 truncated
    EXPECT_EQ(Boosted(m, Stat::Spd).color, colors::Cyan);
    EXPECT_EQ(m.atk, 41);  // stored stat untouched

    m.skill1 = 1;
    m.sLv1 = 29;
    m.hp = 100;
    // In doubles 0.29 x 100 comes out just below 29 and would truncate to 28, so the bonus has to
    // be worked out in whole numbers.
    EXPECT_EQ(Boosted(m, Stat::Hp).value, 129);  // exact: 100 x 29 / 100

    m.atk = 2'000'000'000;
    m.sLv2 = 50;
    // 50% more would be 3,000,000,000, which does not fit an int, so the shown value stops at the
    // limit.
    EXPECT_EQ(Boosted(m, Stat::Atk).value, 2'147'483'647);
}

TEST(MemberDisplay, RecordsBelowLevelOneAreNotListed) {
    MemberData m;
    EXPECT_TRUE(IsListed(m));
    m.level = 0;
    EXPECT_FALSE(IsListed(m));
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shops/reborn/RebirthRules.h"

namespace {

struct Guild {
    // Declared before data because members are built in this order and data takes the store in its
    // initialiser.
    MemorySaveStore store;
    DataStorage data{store};
    Guild() { data.Load("English"); }
};

MemberData Veteran(int tensei) {
    MemberData m;
    m.name = "Rosa";
    m.level = 93;
    m.exp = 700;
    m.rank = 3;
    m.job = 4;
    m.skill1 = 2;
    m.sLv1 = 25;
    m.weapon = 7;
    m.armor = 6;
    m.hp = 1234;
    m.atk = 567;
    m.def = 89;
    m.spd = 10;
    m.tensei = tensei;
    return m;
}

TEST(Rebirth, FromLevelNinety) {
    MemberData m;
    m.level = 89;
    EXPECT_FALSE(Rebirth::CanBeReborn(m));
    m.level = 90;
    EXPECT_TRUE(Rebirth::CanBeReborn(m));
}

TEST(Rebirth, FirstRebirthKeepsTenPercentAndTheRest) {
    Guild g;
    g.data.ItemList[15] = 2;
    MemberData m = Veteran(0);
    const auto commits = g.store.CommitCount();
    ASSERT_TRUE(Rebirth::Reborn(g.data, 3, m));
    EXPECT_EQ(g.store.CommitCount(), commits + 1);
    // Fractions are dropped, not rounded: 10% of 1,234 is 123.4 and gives 123, 10% of 89 is 8.9
    // and gives 8.
    EXPECT_EQ(m.hp, 123);
    EXPECT_EQ(m.atk, 56);
    EXPECT_EQ(m.def, 8);
    EXPECT_EQ(m.spd, 1);
    EXPECT_EQ(m.level, 1);
    EXPECT_EQ(m.exp, 8);
    EXPECT_EQ(m.tensei, 1);
    EXPECT_EQ(m.rank, 3);
    EXPECT_EQ(m.job, 4);
    EXPECT_EQ(m.skill1, 2);
    EXPECT_EQ(m.sLv1, 25);
    EXPECT_EQ(m.weapon, 7);
    EXPECT_EQ(m.armor, 6);
    EXPECT_EQ(m.name, "Rosa");
    EXPECT_EQ(g.store.GetIntList("ItemList", {})[15], 1);
    const MemberData saved = *LoadMember(g.store, 3);
    EXPECT_EQ(saved.hp, 123);
    EXPECT_EQ(saved.tensei, 1);
}

struct ShareCase {
    int tensei;
    int percent;
    int hp;  // of 1,234
};

TEST(Rebirth, ShareGrowsTenPointsARebirthUpToAll) {
    const ShareCase cases[] = {{0, 10, 123},   {1, 20, 246},    {4, 50, 617},   {8, 90, 1110},
                               {9, 100, 1234}, {10, 100, 1234}, {25, 100, 1234}};
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.tensei);
        Guild g;
        g.data.ItemList[15] = 1;
        MemberData m = Veteran(c.tensei);
        EXPECT_EQ(Rebirth::SharePercent(c.tensei), c.percent);
        ASSERT_TRUE(Rebirth::Reborn(g.data, 0, m));
        EXPECT_EQ(m.hp, c.hp);
        EXPECT_EQ(m.tensei, c.tensei + 1);
        EXPECT_EQ(g.data.ItemList[15], 0);
    }
}

TEST(Rebirth, WithoutAStoneNothingHappens) {
    Guild g;
    MemberData m = Veteran(0);
    const auto commits = g.store.CommitCount();
    EXPECT_FALSE(Rebirth::Reborn(g.data, 0, m));
    EXPECT_EQ(m.level, 93);
    EXPECT_EQ(m.hp, 1234);
    EXPECT_EQ(m.tensei, 0);
    EXPECT_EQ(g.store.CommitCount(), commits);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shops/smithy/SmithyRules.h"

namespace {

using Smithy::Refusal;

struct Guild {
    MemorySaveStore store;
    DataStorage data{store};
    Guild() { data.Load("English"); }
};

// level is the level owned before the step; a material of 0 means that the step needs no second
// one.
struct PriceCase {
    int job, equip, level;
    int ore, oreCnt, material, price;
};

TEST(SmithyPrices, OreMaterialAndMoneyByJobAndLevel) {
    // The last two rows lie outside the steps that can be bought: at level 10 and at level 0 all
    // figures are 0.
    const PriceCase cases[] = {
        {0, Smithy::kWeapon, 1, 16, 5, 0, 400},
        {2, Smithy::kWeapon, 2, 16, 20, 0, 1300},
        {3, Smithy::kWeapon, 2, 16, 8, 32, 950},
        {9, Smithy::kWeapon, 4, 17, 10, 45, 4000},  // a job outside 0..6 pays like jobs 0 and 1
        {5, Smithy::kWeapon, 7, 19, 12, 0, 17450},
        {4, Smithy::kWeapon, 8, 20, 8, 74, 26700},
        {6, Smithy::kWeapon, 9, 21, 15, 107, 49600},
        {-1, Smithy::kArmor, 3, 17, 10, 44, 3500},
        {1, Smithy::kArmor, 7, 19, 20, 86, 24600},
        {4, Smithy::kArmor, 6, 18, 5, 60, 13050},
        {5, Smithy::kArmor, 5, 18, 3, 0, 6700},
        {6, Smithy::kArmor, 9, 21, 5, 91, 39500},
        {0, Smithy::kWeapon, 10, 0, 0, 0, 0},
        {3, Smithy::kArmor, 0, 0, 0, 0, 0},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "job " << c.job << " equip " << c.equip << " level " << c.level);
        // The last argument picks the item returned: 1 for the ore, 2 for the second material.
        EXPECT_EQ(Smithy::GetRequiredItem(c.job, c.equip, c.level, 1), c.ore);
        EXPECT_EQ(Smithy::GetRequiredItemCnt(c.job, c.equip, c.level), c.oreCnt);
        EXPECT_EQ(Smithy::GetRequiredItem(c.job, c.equip, c.level, 2), c.material);
        EXPECT_EQ(Smithy::GetRequiredPrice(c.job, c.equip, c.level), c.price);
        // The second material costs 5 wherever there is one, unlike the ore, whose count varies by
        // row.
        EXPECT_EQ(Smithy::RequirementFor(c.job, c.equip, c.level).materialCnt, c.material > 0 ? 5 : 0);
    }
}

TEST(SmithyUpgrade, TakesTheOreAndMoneyAndSavesItAllInOneCommit) {
    Guild g;
    g.data.BlacksmithLevel = 4;
    // The step from 3 to 4 costs 5 copper and 2,300, so 700 are left and the copper is used up.
    g.data.money = 3000;
    g.data.ItemList[17] = 5;  // copper
    MemberData m;
    m.job = 0;
    m.weapon = 3;
    m.armor = 2;
    const auto commits = g.store.CommitCount();
    EXPECT_EQ(Smithy::Upgrade(g.data, 4, m, Smithy::kWeapon), Refusal::None);
    EXPECT_EQ(g.store.CommitCount(), commits + 1);
    EXPECT_EQ(m.weapon, 4);
    EXPECT_EQ(m.armor, 2);
    EXPECT_EQ(g.store.GetInt("money", -1), 700);
    EXPECT_EQ(g.store.GetIntList("ItemList", {})[17], 0);
    EXPECT_EQ(LoadMember(g.store, 4)->weapon, 4);
    // Level 4 is the smithy's own level now: no further step.
    g.data.money = 99'999;
    g.data.ItemList[17] = 99;
    g.data.ItemList[45] = 99;
    EXPECT_EQ(Smithy::Upgrade(g.data, 4, m, Smithy::kWeapon), Refusal::SmithyLevel);
}

TEST(SmithyUpgrade, ArmourWithASecondMaterialTakesFiveOfIt) {
    Guild g;
    g.data.money = 1500;
    g.data.ItemList[16] = 7;  // iron
    g.data.ItemList[35] = 6;  // rope
    MemberData m;
    m.job = 3;
    m.armor = 2;
    EXPECT_EQ(Smithy::Upgrade(g.data, 0, m, Smithy::kArmor), Refusal::None);
    EXPECT_EQ(m.armor, 3);
    EXPECT_EQ(g.data.ItemList[16], 2);
    EXPECT_EQ(g.data.ItemList[35], 1);
    EXPECT_EQ(g.data.money, 0);
}

struct RefusalCase {
    const char* what;
    int weapon;
    int smithy;
    int iron, fruit, money;
    Refusal refusal;
};

TEST(SmithyUpgrade, EachMissingThingRefusesAndChangesNothing) {
    // A job-0 weapon at level 2 needs 10 iron, 5 green fruit and 1,200.
    const RefusalCase cases[] = {
        {"smithy level", 3, 3, 10, 5, 99'999, Refusal::SmithyLevel}, {"ore", 2, 3, 9, 5, 1200, Refusal::Ore},
        {"material", 2, 3, 10, 4, 1200, Refusal::Material},          {"money", 2, 3, 10, 5, 1199, Refusal::Money},
        {"level 10", 10, 10, 99, 99, 99'999, Refusal::MaxLevel},     {"level 0", 0, 10, 99, 99, 99'999, Refusal::MaxLevel},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        Guild g;
        g.data.BlacksmithLevel = c.smithy;
        g.data.ItemList[16] = c.iron;
        g.data.ItemList[37] = c.fruit;
        g.data.money = c.money;
        MemberData m;
        m.weapon = c.weapon;
        const auto commits = g.store.CommitCount();
        EXPECT_EQ(Smithy::Upgrade(g.data, 0, m, Smithy::kWeapon), c.refusal);
        EXPECT_EQ(m.weapon, c.weapon);
        EXPECT_EQ(g.data.ItemList[16], c.iron);
        EXPECT_EQ(g.data.ItemList[37], c.fruit);
        EXPECT_EQ(g.data.money, c.money);
        EXPECT_EQ(g.store.CommitCount(), commits);
        EXPECT_FALSE(g.store.Has("MemberData0"));
    }
}

TEST(SmithyUpgrade, BonusShownForTheNextLevel) {
    EXPECT_EQ(Smithy::BonusAfterUpgrade("ATK+", 1), "ATK+3%");
    EXPECT_EQ(Smithy::BonusAfterUpgrade("ATK+", 8), "ATK+24%");
    EXPECT_EQ(Smithy::BonusAfterUpgrade("ATK+", 9), "ATK+30%");
    EXPECT_EQ(Smithy::BonusAfterUpgrade("DEF+", 10), "DEF+30%");
}

}  // namespace

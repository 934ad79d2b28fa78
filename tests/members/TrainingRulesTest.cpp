// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "members/training/TrainingRules.h"
#include "platform/MemoryStores.h"
#include "platform/Random.h"

namespace {

using namespace TrainingRules;

// save stands before data because members are built in order and data takes save in its
// constructor.
struct TrainingRulesTest : ::testing::Test {
    MemorySaveStore save;
    DataStorage data{save};
    ScriptedRandom random;

    void SetUp() override {
        // The lists are set after Load, so they hold these values whatever Load filled in. Number
        // 1 is the one Warrior saves under.
        data.Load("English");
        data.Guild_Member_ID = {0, 1};
        data.Guild_Member_State = {0, 0};
    }
    // Overwrites record 1 on each call, so a loop can start every case from the same stats. exp is
    // the amount still missing for the next level, which is also its price. Skills stay unset, and
    // the returned copy lets a test add some and save again.
    MemberData Warrior(int level, int exp, int rank = 1) {
        MemberData m;
        m.charaNo = 9;
        m.name = "Madoc";
        m.job = 2;
        m.rank = rank;
        m.level = level;
        m.exp = exp;
        m.hp = 100;
        m.atk = 50;
        m.def = 40;
        m.spd = 20;
        SaveMember(save, 1, m);
        return m;
    }
    // Dereferences the loaded record without a check, so Warrior must have run first.
    MemberData Stored() { return *LoadMember(save, 1); }
};

TEST_F(TrainingRulesTest, LevelNinetyEightToNinetyNineCostsAllTheMoneyAndThenNothingIsForSale) {
    Warrior(98, 9999999);
    data.money = 9999999;
    random.Ints({16, 6, 7, 1});  // warrior rank C growth: hp, atk, def, spd
    EXPECT_EQ(BuyLevel(data, 1, random), Outcome::Done);
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(save.GetInt("money", -1), 0);
    const MemberData m = Stored();
    EXPECT_EQ(m.level, 99);
    EXPECT_EQ(m.exp, 0);
    EXPECT_EQ(m.hp, 116);
    EXPECT_EQ(m.spd, 21);
    EXPECT_EQ(LevelUpPrice(m), 0);
    // There is gold again, so the refusal comes from having no level left to sell.
    data.money = 1000;
    EXPECT_EQ(BuyLevel(data, 1, random), Outcome::Refused);
    EXPECT_EQ(data.money, 1000);
}

TEST_F(TrainingRulesTest, EarnedExpMakesTheLevelCheaperAndShortMoneyIsRefused) {
    Warrior(5, 30);
    // One short of the price of 30.
    data.money = 29;
    EXPECT_EQ(BuyLevel(data, 1, random), Outcome::Refused);
    EXPECT_EQ(Stored().level, 5);
    data.money = 100;
    random.Ints({20, 10, 11, 5});
    const auto commits = save.CommitCount();
    EXPECT_EQ(BuyLevel(data, 1, random), Outcome::Done);
    // A single commit carries both the payment and the grown member, so the save cannot keep one
    // without the other.
    EXPECT_EQ(save.CommitCount(), commits + 1);
    EXPECT_EQ(data.money, 70);
    EXPECT_EQ(Stored().level, 6);
    EXPECT_EQ(Stored().exp, 98);
    EXPECT_EQ(BuyLevel(data, 2, random), Outcome::Refused);  // no record
}

TEST_F(TrainingRulesTest, LevelAtNinetyNineWithStrayExpIsNotSold) {
    Warrior(99, 500);
    // Enough for a price of 500, so only the level can cause the refusal.
    data.money = 1000;
    EXPECT_EQ(BuyLevel(data, 1, random), Outcome::Refused);
    EXPECT_EQ(data.money, 1000);
}

TEST(TrainingSkillDraw, BandsByJobRankAndBossProgress) {
    struct Case {
        int rank, job, bossMax;
        std::vector<int> draws;
        int skill;
    };
    const Case cases[] = {
        {0, 0, 0, {9, 45}, 45},    {0, 0, 0, {10, 38}, 38},  {0, 0, 0, {49, 31}, 31}, {0, 0, 0, {50, 19}, 19},
        {1, 0, 0, {0, 41}, 41},    {4, 2, 18, {4, 43}, 43},  {4, 2, 18, {5, 31}, 31}, {4, 2, 18, {34, 38}, 38},
        {4, 2, 18, {35, 1}, 1},    {4, 2, 17, {19, 35}, 35}, {4, 2, 17, {20, 2}, 2},  {3, 5, 23, {0, 32}, 32},
        {3, 5, 23, {199, 19}, 19},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        for (int d : c.draws) random.Ints({d});
        EXPECT_EQ(GetSkill(random, c.rank, 0, 0, 0, c.job, c.bossMax), c.skill) << "job " << c.job << " rank " << c.rank;
        EXPECT_TRUE(random.Empty());
    }
}

TEST(TrainingSkillDraw, NeverOneOfTheThreeCurrentSkills) {
    ScriptedRandom random;
    // 5, 7 and 9 are already held, so each of those picks is thrown away and band and skill are
    // both drawn again: four pairs until 8 comes up.
    random.Ints({50, 5, 50, 7, 50, 9, 50, 8});
    EXPECT_EQ(GetSkill(random, 1, 5, 7, 9, 1, 0), 8);
    EXPECT_TRUE(random.Empty());
}

TEST_F(TrainingRulesTest, ArousalFillsAnEmptySlotAndUsesOnePotion) {
    Warrior(10, 100);
    data.ItemList[kArousalPotion] = 2;
    random.Ints({50, 14, 770});  // skill 14, strength tier 4
    EXPECT_EQ(ChangeSkill(data, 1, 2, /*arousal=*/true, random), Outcome::Done);
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(Stored().skill2, 14);
    EXPECT_EQ(Stored().sLv2, 4);
    EXPECT_EQ(save.GetIntList("ItemList", {})[kArousalPotion], 1);
}

TEST_F(TrainingRulesTest, EffectChangeKeepsTheSkillAndRefusesAnEmptySlot) {
    MemberData m = Warrior(10, 100);
    m.skill1 = 2;
    m.sLv1 = 12;
    SaveMember(save, 1, m);
    data.ItemList[kEffectPotion] = 1;
    EXPECT_EQ(ChangeSkill(data, 1, 3, /*arousal=*/false, random), Outcome::Refused);
    EXPECT_EQ(data.ItemList[kEffectPotion], 1);
    // The skill stays, so none is drawn: 920 picks the strength tier and 47 is the strength.
    random.Ints({920, 47});
    EXPECT_EQ(ChangeSkill(data, 1, 1, false, random), Outcome::Done);
    EXPECT_EQ(Stored().skill1, 2);
    EXPECT_EQ(Stored().sLv1, 47);
    EXPECT_EQ(data.ItemList[kEffectPotion], 0);
    EXPECT_EQ(ChangeSkill(data, 1, 1, false, random), Outcome::Refused);  // no potion left
    EXPECT_EQ(Stored().sLv1, 47);
}

TEST_F(TrainingRulesTest, RankUpSucceedsBelowSeventyMinusTwentyPerRankAndAlwaysUsesThePotion) {
    struct Case {
        int rank, roll;
        Outcome outcome;
        int rankAfter;
    };
    // The chance is 70 - 20 x rank and the roll must be below it: rank 1 gives 50, so 49 succeeds
    // and 50 fails.
    const Case cases[] = {{1, 49, Outcome::Done, 2},   {1, 50, Outcome::Failed, 1}, {2, 29, Outcome::Done, 3},
                          {2, 30, Outcome::Failed, 2}, {3, 9, Outcome::Done, 4},    {3, 10, Outcome::Failed, 3}};
    for (const Case& c : cases) {
        Warrior(10, 100, c.rank);
        data.ItemList[kRankUpPotion] = 3;
        random.Ints({c.roll});
        EXPECT_EQ(TryRankUp(data, 1, random), c.outcome) << "rank " << c.rank << " roll " << c.roll;
        EXPECT_EQ(Stored().rank, c.rankAfter);
        EXPECT_EQ(save.GetIntList("ItemList", {})[kRankUpPotion], 2);
    }
}

TEST_F(TrainingRulesTest, RankUpRefusedForRankSAndNoRankOrWithoutPotion) {
    for (int rank : {0, 4}) {
        Warrior(10, 100, rank);
        data.ItemList[kRankUpPotion] = 1;
        EXPECT_EQ(TryRankUp(data, 1, random), Outcome::Refused) << "rank " << rank;
        // A refusal comes before the potion is taken, unlike a failed try, which uses it up.
        EXPECT_EQ(data.ItemList[kRankUpPotion], 1);
    }
    Warrior(10, 100, 1);
    data.ItemList[kRankUpPotion] = 0;
    EXPECT_EQ(TryRankUp(data, 1, random), Outcome::Refused);
    EXPECT_EQ(RankUpRateText(1), "50%");
    EXPECT_EQ(RankUpRateText(2), "30%");
    EXPECT_EQ(RankUpRateText(3), "10%");
    EXPECT_EQ(RankUpRateText(4), "---");
    EXPECT_EQ(RankUpRateText(0), "---");
}

}  // namespace

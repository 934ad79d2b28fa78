// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shops/build/BuildRules.h"
#include "shops/build/BuildTexts.h"

namespace {

using namespace build_rules;

// The data keeps working on this store, so save must be declared before d: members are built in
// order of declaration and destroyed in reverse.
struct Guild {
    MemorySaveStore save;
    DataStorage d{save};
    Guild() { d.Load("English"); }
};

TEST(BuildRules, DormitoryLimitsByLevel) {
    // Levels 1 to 10 climb from 2 to 32 members. Levels outside that range, such as 0, 11 and -1,
    // give 32 as well.
    const int expected[] = {32, 2, 4, 6, 9, 12, 15, 19, 23, 27, 32, 32};  // levels 0..11
    for (int level = 0; level <= 11; ++level) EXPECT_EQ(GetDormitoryMax(level), expected[level]) << level;
    EXPECT_EQ(GetDormitoryMax(-1), 32);
}

TEST(BuildRules, PricesFollowTheCurrentLevels) {
    Guild g;
    struct Case {
        int dormitory, smithy, row, price;
    } cases[] = {
        {1, 3, kDormitory, 3'000},       {9, 3, kDormitory, 2'580'000},  {10, 3, kDormitory, 999'999'999},
        {0, 3, kDormitory, 999'999'999}, {1, 3, kSmithy, 16'000},        {1, 9, kSmithy, 232'000},
        {1, 10, kSmithy, 999'999'999},   {1, 3, kTrainingRoom, 150'000}, {1, 3, kGuildStore, 500'000},
        {1, 3, kStatue, 1'000'000},      {1, 3, 0, 999'999'999},         {1, 3, 6, 999'999'999},
    };
    for (const Case& c : cases) {
        g.d.DormitoryLevel = c.dormitory;
        g.d.BlacksmithLevel = c.smithy;
        EXPECT_EQ(GetBuildPrice(g.d, c.row), c.price) << c.dormitory << "/" << c.smithy << " row " << c.row;
    }
}

// Each threshold is tried one below and at its value: 6 for the training room, 11 for the guild
// store, 19 for the statue. The dormitory and the smithy are open from the start.
TEST(BuildRules, RowsShowAndLockAtTheirEdges) {
    Guild g;
    struct Case {
        int row, questListMax;
        bool locked;
    } cases[] = {
        {kTrainingRoom, 5, true}, {kTrainingRoom, 6, false}, {kGuildStore, 10, true}, {kGuildStore, 11, false},
        {kStatue, 18, true},      {kStatue, 19, false},      {kDormitory, 1, false},  {kSmithy, 1, false},
    };
    for (const Case& c : cases) {
        g.d.QuestListMax = c.questListMax;
        EXPECT_EQ(RowLocked(g.d, c.row), c.locked) << c.row << " at " << c.questListMax;
        EXPECT_EQ(RowOpens(g.d, c.row), !c.locked) << c.row << " at " << c.questListMax;
    }
    // 23 is past the three thresholds, so what follows depends on the levels and on what is built,
    // not on locks.
    g.d.QuestListMax = 23;
    g.d.DormitoryLevel = 9;
    g.d.BlacksmithLevel = 10;
    g.d.TrainingRoom = 1;
    EXPECT_TRUE(RowShown(g.d, kDormitory));
    EXPECT_FALSE(RowShown(g.d, kSmithy));
    EXPECT_FALSE(RowShown(g.d, kTrainingRoom));
    EXPECT_TRUE(RowShown(g.d, kGuildStore));
    EXPECT_FALSE(RowOpens(g.d, kTrainingRoom));  // built: no second purchase
}

TEST(BuildRules, LastDormitoryLevelGivesThirtyTwoMembersAndEndsTheRow) {
    Guild g;
    g.d.DormitoryLevel = 9;
    g.d.Max_Member = 27;
    g.d.money = 3'000'000;
    // Taken just before the purchase, so the check below counts its commits alone.
    const std::uint64_t commits = g.save.CommitCount();
    ASSERT_EQ(BuyBuild(g.d, kDormitory), 2'580'000);
    EXPECT_EQ(g.save.GetInt("DormitoryLevel", 0), 10);
    EXPECT_EQ(g.save.GetInt("Max_Member", 0), 32);
    // 3,000,000 less 2,580,000 leaves 420,000.
    EXPECT_EQ(g.save.GetInt("money", 0), 420'000);
    EXPECT_EQ(g.save.CommitCount(), commits + 1) << "level, limit and money land together";
    EXPECT_FALSE(RowShown(g.d, kDormitory));
    // At level 10 a second purchase is refused and takes no money.
    EXPECT_EQ(BuyBuild(g.d, kDormitory), std::nullopt);
    EXPECT_EQ(g.d.money, 420'000);
}

// Money equal to the price is enough. A new guild is at dormitory level 1, so this step gives
// level 2, a limit of 4 members and a balance of 0.
TEST(BuildRules, FirstDormitoryStepAndExactMoney) {
    Guild g;
    g.d.money = 3'000;
    ASSERT_EQ(BuyBuild(g.d, kDormitory), 3'000);
    EXPECT_EQ(g.d.DormitoryLevel, 2);
    EXPECT_EQ(g.save.GetInt("Max_Member", 0), 4);
    EXPECT_EQ(g.save.GetInt("money", -1), 0);
}

TEST(BuildRules, NotEnoughMoneyChangesNothing) {
    Guild g;
    // One short of the 16,000 that smithy level 3 asks for.
    g.d.money = 15'999;
    EXPECT_EQ(BuyBuild(g.d, kSmithy), std::nullopt);
    EXPECT_EQ(g.d.BlacksmithLevel, 3);
    EXPECT_EQ(g.d.money, 15'999);
    // The key must be absent: a refused purchase does not even write the unchanged level.
    EXPECT_FALSE(g.save.Has("BlacksmithLevel"));
}

TEST(BuildRules, LastSmithyLevelEndsTheRow) {
    Guild g;
    g.d.BlacksmithLevel = 9;
    g.d.money = 232'000;
    ASSERT_EQ(BuyBuild(g.d, kSmithy), 232'000);
    EXPECT_EQ(g.save.GetInt("BlacksmithLevel", 0), 10);
    EXPECT_FALSE(RowShown(g.d, kSmithy));
}

// A purchase adds its notice after those already waiting, so Q05 stays in front. The training room
// adds S06 as well when QuestBossMax is 18, but not at 17.
TEST(BuildRules, BuildingsQueueTheirNoticesForTheMaid) {
    struct Case {
        int row, questBossMax;
        const char* queue;
        const char* key;
    } cases[] = {
        {kTrainingRoom, 17, "Q05S04", "TrainingRoom"},
        {kTrainingRoom, 18, "Q05S04S06", "TrainingRoom"},
        {kGuildStore, 18, "Q05S03", "GuildShopLevel"},
        {kStatue, 18, "Q05S05", "LuckyStatue"},
    };
    for (const Case& c : cases) {
        Guild g;
        // 19 unlocks the statue, which has the highest threshold, and so the other two rows as
        // well.
        g.d.QuestListMax = 19;
        g.d.QuestBossMax = c.questBossMax;
        g.d.FirstFormFlg = "Q05";
        // Exactly the price of the statue, the dearest of the three buildings.
        g.d.money = 1'000'000;
        ASSERT_TRUE(BuyBuild(g.d, c.row)) << c.row;
        EXPECT_EQ(g.save.GetString("FirstFormFlg", ""), c.queue) << c.row;
        EXPECT_EQ(g.save.GetInt(c.key, 0), 1) << c.row;
        EXPECT_FALSE(RowShown(g.d, c.row)) << c.row;
    }
}

// There is money enough, so the refusal comes from the lock: the guild store needs 11 and the
// guild has 10.
TEST(BuildRules, LockedBuildingIsNotSold) {
    Guild g;
    g.d.QuestListMax = 10;
    g.d.money = 1'000'000;
    EXPECT_EQ(BuyBuild(g.d, kGuildStore), std::nullopt);
    EXPECT_EQ(g.d.GuildShopLevel, 0);
    EXPECT_EQ(g.d.FirstFormFlg, "");
}

// The name carries the level being bought, 10, while the limits run from the current level's 27 to
// the next one's 32. The row has the text on one line; the confirmation breaks it before the
// limits.
TEST(BuildTexts, DormitoryAtLevelNineShowsTwentySevenAndThirtyTwo) {
    Guild g;
    g.d.DormitoryLevel = 9;
    EXPECT_EQ(build_texts::RowName(g.d, kDormitory), "Guild dormitory Lv10");
    EXPECT_EQ(build_texts::RowInfo(g.d, kDormitory), "Extension of guild dormitory. Max 27→32");
    EXPECT_EQ(build_texts::ConfirmTitle(g.d, kDormitory), "- Guild dormitory Lv10 -");
    EXPECT_EQ(build_texts::ConfirmInfo(g.d, kDormitory), "Extension of guild dormitory.\nMax 27→32");
    g.d.language = "Japanese";
    EXPECT_EQ(build_texts::RowInfo(g.d, kDormitory), "ギルド宿舎を増築します。最大27名→32名");
    EXPECT_EQ(build_texts::ConfirmInfo(g.d, kDormitory), "ギルド宿舎を増築します。\n最大27名→32名");
    EXPECT_EQ(build_texts::ConfirmTitle(g.d, kSmithy), "鍛冶屋の増築 Lv4");
}

}  // namespace

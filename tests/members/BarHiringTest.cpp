// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "members/bar/BarHiring.h"
#include "platform/Clock.h"
#include "platform/MemoryStores.h"
#include "platform/Random.h"

namespace {

// The draws of one rank-C candidate without skills on portrait `portrait`
// (an adventurer for 1..8): portrait, name row 1, rank roll 999, extra roll
// 14, three level rolls, price roll 99 (300), stats 26/12/9/8.
std::vector<int> PlainCandidateDraws(int portrait) { return {portrait, 1, 999, 14, 0, 0, 0, 99, 26, 12, 9, 8}; }

struct BarHiringTest : ::testing::Test {
    MemorySaveStore save;
    MemoryPrefStore prefs;
    DataStorage data{save};
    ScriptedRandom random;
    FakeClock clock{ticks::FromCivil(2026, 1, 1, 9, 0, 0)};
    RealTime time{prefs, clock};
    BarCountdown countdown{time, prefs};

    // Runs before each test body, so the money and roster a test sets replace the loaded values.
    void SetUp() override { data.Load("English"); }

    void Script(const std::vector<int>& draws) {
        for (int d : draws) random.Ints({d});
    }
    // A non-zero charaNo marks an occupied slot; tests vary just the price and clear charaNo where
    // they want an empty one.
    CharaData Warrior(int price) {
        CharaData c;
        c.charaNo = 9;
        c.rank = 2;
        c.name = "Madoc";
        c.job = 2;
        c.skill1 = 2;
        c.sLv1 = 25;
        c.hp = 33;
        c.atk = 15;
        c.def = 12;
        c.spd = 9;
        c.price = price;
        return c;
    }
};

TEST_F(BarHiringTest, NewMemberNumberIsTheLargestPlusOne) {
    // Gaps are not filled: {0, 2} gives 3, not 1.
    EXPECT_EQ(NextMemberNumber({0, 2}), 3);
    EXPECT_EQ(NextMemberNumber({0, 3, 1}), 4);
    EXPECT_EQ(NextMemberNumber({0}), 1);
    // Adding one to the largest int32 would overflow, so the answer is 2, the number after 0 and
    // 1.
    EXPECT_EQ(NextMemberNumber({std::numeric_limits<std::int32_t>::max(), 0, 1}), 2);
}

TEST_F(BarHiringTest, HiringIntoZeroTwoGivesMemberThreeInOneCommit) {
    data.Guild_Member_ID = {0, 2};
    data.Guild_Member_State = {0, 7};
    data.Max_Member = 5;
    data.money = 1000;
    BarSlots slots{Warrior(800), Warrior(500), Warrior(300)};
    const auto commits = save.CommitCount();

    const Hire hire = HireCandidate(data, slots, 1);

    EXPECT_EQ(hire.result, HireResult::Hired);
    EXPECT_EQ(hire.memberNo, 3);
    // One commit covers lists, money, member record and emptied slot; separate commits could leave
    // a member saved but not paid for.
    EXPECT_EQ(save.CommitCount(), commits + 1);
    EXPECT_EQ(save.GetIntList("Guild_Member_ID", {}), (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(save.GetIntList("Guild_Member_State", {}), (std::vector<std::int32_t>{0, 7, 0}));
    EXPECT_EQ(save.GetInt("money", -1), 200);
    // The member record starts at level 1 and carries exp, weapon, armor and tensei, while the
    // candidate's price is dropped.
    EXPECT_EQ(save.GetString("MemberData3", ""),
              R"({"charaNo":9,"level":1,"exp":8,"rank":2,"name":"Madoc","job":2,"skill1":2,"skill2":0,"skill3":0,)"
              R"("sLv1":25,"sLv2":0,"sLv3":0,"weapon":1,"armor":1,"hp":33,"atk":15,"def":12,"spd":9,"tensei":0})");
    EXPECT_EQ(slots[0].charaNo, 0);
    // The slot is emptied by charaNo 0 while the name stays behind, so emptiness must be read from
    // charaNo.
    EXPECT_EQ(LoadChara(save, 1)->charaNo, 0);
    EXPECT_EQ(LoadChara(save, 1)->name, "Madoc");
    EXPECT_FALSE(save.Has("BarCharaData2"));
}

TEST_F(BarHiringTest, ExactlyThePriceLeavesNoMoneyOneGoldLessHiresNobody) {
    data.Max_Member = 5;
    BarSlots slots{Warrior(800), Warrior(800), Warrior(800)};
    data.money = 799;
    EXPECT_EQ(HireCandidate(data, slots, 2).result, HireResult::NotEnoughMoney);
    // The roster holds one entry, 0, before anyone is hired.
    EXPECT_EQ(data.Guild_Member_ID.size(), 1u);
    EXPECT_FALSE(save.Has("MemberData1"));
    EXPECT_EQ(slots[1].charaNo, 9);

    data.money = 800;
    EXPECT_EQ(HireCandidate(data, slots, 2).result, HireResult::Hired);
    EXPECT_EQ(data.money, 0);
    EXPECT_EQ(data.Guild_Member_ID, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(BarHiringTest, FullDormitoryTakesNoGoldAndHiresNobody) {
    data.Guild_Member_ID = {0, 1};
    data.Guild_Member_State = {0, 0};
    // Max_Member counts entry 0 as well, so {0, 1} already fills a limit of 2.
    data.Max_Member = 2;
    data.money = 5000;
    BarSlots slots{Warrior(800), Warrior(800), Warrior(800)};
    EXPECT_EQ(HireCandidate(data, slots, 3).result, HireResult::DormitoryFull);
    EXPECT_EQ(data.money, 5000);
    EXPECT_EQ(data.Guild_Member_ID.size(), 2u);
    EXPECT_FALSE(save.Has("MemberData2"));
    EXPECT_EQ(slots[2].charaNo, 9);
}

TEST_F(BarHiringTest, AnEmptySlotOrANegativePriceCannotPayOut) {
    data.Max_Member = 5;
    data.money = 100;
    BarSlots slots{Warrior(-50), Warrior(800), Warrior(800)};
    slots[1].charaNo = 0;
    EXPECT_EQ(HireCandidate(data, slots, 2).result, HireResult::NoCandidate);
    EXPECT_EQ(HireCandidate(data, slots, 1).result, HireResult::Hired);
    // The price of -50 is charged as 0: the hire goes through, but money stays at 100 instead of
    // rising to 150.
    EXPECT_EQ(data.money, 100);
}

TEST_F(BarHiringTest, ARosterWithMissingStatesComesOutWithEqualLists) {
    data.Guild_Member_ID = {0, 1, 2};
    // Two states are missing; each is filled with 0 before the new member's own 0 is added, or ids
    // and states would no longer match by index.
    data.Guild_Member_State = {0};
    data.Max_Member = 5;
    data.money = 800;
    BarSlots slots{Warrior(800), Warrior(800), Warrior(800)};
    ASSERT_EQ(HireCandidate(data, slots, 1).result, HireResult::Hired);
    EXPECT_EQ(save.GetIntList("Guild_Member_ID", {}), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(save.GetIntList("Guild_Member_State", {}), (std::vector<std::int32_t>{0, 0, 0, 0}));
}

TEST_F(BarHiringTest, OpeningGeneratesMissingAndUngeneratedSlotsAndKeepsEmptyOnes) {
    CharaData waiting;
    waiting.charaNo = 2;  // a portrait, no job yet
    SaveChara(save, 1, waiting);
    CharaData hired = Warrior(800);
    // Already hired, so opening must leave this slot empty rather than generate a replacement.
    hired.charaNo = 0;
    SaveChara(save, 2, hired);
    // Unreadable text counts as a missing slot.
    save.SetString("BarCharaData3", "{damaged");
    // Slot 1 keeps its portrait (no portrait draw); slot 3 is constructed anew.
    std::vector<int> draws = PlainCandidateDraws(2);
    draws.erase(draws.begin());
    const std::vector<int> third = PlainCandidateDraws(5);
    draws.insert(draws.end(), third.begin(), third.end());
    Script(draws);

    const BarSlots slots = OpenSlots(save, random, false);

    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(slots[0].charaNo, 2);
    EXPECT_EQ(slots[0].name, "Luana");
    EXPECT_EQ(slots[0].job, 1);
    EXPECT_EQ(slots[1].charaNo, 0);
    EXPECT_EQ(slots[2].charaNo, 5);
    EXPECT_EQ(slots[2].name, "Russel");
    EXPECT_EQ(LoadChara(save, 1)->job, 1);
    EXPECT_EQ(LoadChara(save, 3)->price, 300);
}

TEST_F(BarHiringTest, RenewalPaysItsManastonesAndReplacesAllThreeSlots) {
    data.mana = 5;
    BarSlots slots{Warrior(800), Warrior(800), Warrior(800)};
    slots[1].charaNo = 0;
    EXPECT_FALSE(RenewCandidates(data, slots, random, 6, countdown));
    EXPECT_EQ(data.mana, 5);
    EXPECT_EQ(slots[1].charaNo, 0);

    data.mana = 6;
    std::vector<int> draws;
    for (int portrait : {3, 4, 8}) {
        const std::vector<int> one = PlainCandidateDraws(portrait);
        draws.insert(draws.end(), one.begin(), one.end());
    }
    Script(draws);
    const auto commits = save.CommitCount();
    EXPECT_TRUE(RenewCandidates(data, slots, random, 6, countdown));
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(save.CommitCount(), commits + 1);
    EXPECT_EQ(save.GetInt("mana", -1), 0);
    EXPECT_EQ(LoadChara(save, 1)->charaNo, 3);
    EXPECT_EQ(LoadChara(save, 2)->charaNo, 4);
    EXPECT_EQ(LoadChara(save, 2)->name, "Luana");
    EXPECT_EQ(slots[2].charaNo, 8);
}

TEST_F(BarHiringTest, AFreeRenewalTakesNoManastones) {
    data.mana = 0;
    BarSlots slots;
    std::vector<int> draws;
    for (int portrait : {1, 1, 1}) {
        const std::vector<int> one = PlainCandidateDraws(portrait);
        draws.insert(draws.end(), one.begin(), one.end());
    }
    Script(draws);
    EXPECT_TRUE(RenewCandidates(data, slots, random, 0, countdown));
    EXPECT_EQ(data.mana, 0);
    EXPECT_FALSE(save.Has("mana"));
}

}  // namespace

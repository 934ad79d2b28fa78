// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "members/roster/RosterRules.h"
#include "platform/MemoryStores.h"
#include "platform/Random.h"

namespace {

using IntList = std::vector<std::int32_t>;

struct RosterRulesTest : ::testing::Test {
    MemorySaveStore save;
    DataStorage data{save};

    void SetUp() override {
        // Load comes first, so that what it reads cannot replace the lists set up below.
        data.Load("English");
        data.Guild_Member_ID = {0, 4, 7, 9};
        data.Guild_Member_State = {0, 3, 100, 0};
        for (std::int32_t no : data.Guild_Member_ID) {
            MemberData m;
            m.name = "M" + std::to_string(no);
            m.charaNo = no;
            SaveMember(save, no, m);
        }
    }
};

TEST_F(RosterRulesTest, MovingTheThirdMemberUpSwapsBothListsAndSavesThemTogether) {
    const auto commits = save.CommitCount();
    EXPECT_EQ(RosterRules::MoveMember(data, 2, /*up=*/true), 1);
    // One commit for both lists means the store never holds the new order of numbers with the old
    // order of states.
    EXPECT_EQ(save.CommitCount(), commits + 1);
    EXPECT_EQ(save.GetIntList("Guild_Member_ID", {}), (IntList{0, 7, 4, 9}));
    EXPECT_EQ(save.GetIntList("Guild_Member_State", {}), (IntList{0, 100, 3, 0}));
    EXPECT_EQ(RosterRules::MoveMember(data, 1, /*up=*/false), 2);
    EXPECT_EQ(save.GetIntList("Guild_Member_ID", {}), (IntList{0, 4, 7, 9}));
}

TEST_F(RosterRulesTest, NoMovePastEitherEnd) {
    // The cases are the first member going up, the last going down, and an index outside the list.
    EXPECT_EQ(RosterRules::MoveMember(data, 0, true), std::nullopt);
    EXPECT_EQ(RosterRules::MoveMember(data, 3, false), std::nullopt);
    EXPECT_EQ(RosterRules::MoveMember(data, 7, true), std::nullopt);
    // The fixture sets the lists in memory only, so a missing key proves that a refused move saved
    // nothing.
    EXPECT_FALSE(save.Has("Guild_Member_ID"));
    EXPECT_EQ(data.Guild_Member_ID, (IntList{0, 4, 7, 9}));
}

TEST(RosterScroll, KeepsTheMovedMemberInView) {
    struct Case {
        int q, members;
        std::optional<float> scroll;
    };
    const Case cases[] = {
        {0, 3, std::nullopt}, {2, 3, std::nullopt}, {0, 6, 1.0f}, {1, 6, 1.0f},  {2, 6, 2.0f / 3}, {3, 6, 1.0f / 3}, {4, 6, 0.0f},
        {5, 6, 0.0f},         {2, 7, 0.75f},        {3, 7, 0.5f}, {4, 7, 0.25f}, {5, 7, 0.0f},     {1, 4, 1.0f},     {2, 4, 0.0f},
    };
    for (const Case& c : cases) {
        const std::optional<float> got = RosterRules::ScrollAfterMove(c.q, c.members);
        ASSERT_EQ(got.has_value(), c.scroll.has_value()) << c.q << " of " << c.members;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.scroll) << c.q << " of " << c.members;
        }
    }
}

TEST_F(RosterRulesTest, ADismissedMemberOnAQuestLeavesBothListsAndCostsNoFood) {
    data.QuestBoss = 3;
    data.Guild_Member_State = {0, 0, 5, 100};
    // The member in state 5 accounts for 25 and the one in state 100 for 60, so 60 is left once
    // the former is gone.
    EXPECT_EQ(data.GetQuestTotalFood(), 25 + 60);
    const auto commits = save.CommitCount();

    const std::optional<MemberData> gone = RosterRules::DismissMember(data, 2);

    ASSERT_TRUE(gone.has_value());
    EXPECT_EQ(gone->name, "M7");
    EXPECT_EQ(save.CommitCount(), commits + 1);
    // The member's own record goes in the same commit as the two shortened lists.
    EXPECT_FALSE(save.Has("MemberData7"));
    EXPECT_EQ(save.GetIntList("Guild_Member_ID", {}), (IntList{0, 4, 9}));
    EXPECT_EQ(save.GetIntList("Guild_Member_State", {}), (IntList{0, 0, 100}));
    EXPECT_EQ(data.GetQuestTotalFood(), 60);
    // Waiting members are those in state 0, here the first two.
    EXPECT_EQ(data.GetWaitMember(), 2);
}

TEST_F(RosterRulesTest, ABossPartyMemberLeavesTheParty) {
    EXPECT_TRUE(RosterRules::DismissMember(data, 2).has_value());
    EXPECT_EQ(data.Guild_Member_State, (IntList{0, 3, 0}));
    EXPECT_EQ(data.GetWaitMember(), 2);
}

TEST_F(RosterRulesTest, TheGuildMasterAndMissingPositionsAreNeverDismissed) {
    // The guild master is known by number 0, not by being first in the list, so he is placed at
    // position 1 here.
    data.Guild_Member_ID = {4, 0, 7, 9};
    EXPECT_EQ(RosterRules::DismissMember(data, 1), std::nullopt);
    EXPECT_EQ(RosterRules::DismissMember(data, 4), std::nullopt);
    EXPECT_EQ(RosterRules::DismissMember(data, -1), std::nullopt);
    EXPECT_TRUE(save.Has("MemberData0"));
    EXPECT_EQ(data.Guild_Member_ID.size(), 4u);
}

TEST(RosterFarewell, LineByRollAndPortraitParity) {
    struct Case {
        int roll, sex;
        bool japanese;
        const char* text;
    };
    // The roll picks the line, from 0 to 12. In Japanese the wording also depends on sex: roll 2
    // ends politely for 0 and bluntly for 1.
    const Case cases[] = {
        {0, 1, false, "Thank you for everything."},
        {1, 0, false, "Huh? Farewell?\nIs that a joke?"},
        {9, 0, false, "(´；ω；｀)ﾉｼ"},
        {12, 1, false, "I'll be back."},
        {0, 1, true, "いままでありがとうございました。"},
        {2, 0, true, "またどこかで会いましょう！"},
        {2, 1, true, "またどこかで会おう！"},
        {5, 1, true, "俺では力不足だったか？\nいい機会だ。修行の旅にでるかな。"},
        {7, 1, true, "明日から宿無しですか...。\nえ？今から？！"},
        {8, 0, true, "本当にいいの？\n後悔しても知らないよ！"},
        {11, 1, true, "別れの言葉はいらない。\nじゃあな。"},
        {12, 0, true, "何度でもよみがえるわ！"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.Ints({c.roll});
        EXPECT_EQ(RosterRules::GetEndText(random, c.sex, c.japanese), c.text) << c.roll << "/" << c.sex;
    }
}

TEST_F(RosterRulesTest, RoomLineInBothLanguages) {
    data.DormitoryLevel = 2;
    data.Max_Member = 5;
    // The flag changes only the Japanese wording. The figures are the length of the member list,
    // 4, over Max_Member.
    EXPECT_EQ(RosterRules::RoomText(data, false), "Dormitory Lv2\nRoom status(4/5)");
    EXPECT_EQ(RosterRules::RoomText(data, true), "Dormitory Lv2\nRoom status(4/5)");
    data.language = "Japanese";
    EXPECT_EQ(RosterRules::RoomText(data, false), "宿舎Lv2\n部屋状況（4/5）");
    EXPECT_EQ(RosterRules::RoomText(data, true), "宿舎レベル2\n部屋状況（4/5）");
}

}  // namespace

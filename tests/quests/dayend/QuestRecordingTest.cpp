// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "quests/dayend/DayFactors.h"
#include "quests/dayend/QuestRecording.h"

namespace {

struct Guild {
    MemorySaveStore store;
    DataStorage data{store};
    explicit Guild(const std::string& language = "English") { data.Load(language); }
};

// A plain win that the tests bend to their case afterwards. Quest numbers from 50 up are marked as
// bonus quests, which RecordQuest carries into the day's BonusFlg.
QuestBattleResult Won(int questNo, int hp = 80, int maxHp = 100) {
    QuestBattleResult r;
    r.questNo = questNo;
    r.memberNo = 3;
    r.member.charaNo = 7;
    r.member.level = 12;
    r.member.name = "Ann";
    r.hp = hp;
    r.maxHp = maxHp;
    r.kills = 9;
    r.exp = 140;
    r.success = true;
    r.BonusFlg = questNo >= 50;
    r.log = "Ann's turn!\n";
    return r;
}

// The day's factors as a day with these wishes and bonus flag starts them.
DayFactors Factors(Guild& g, int wishes, bool bonus) {
    g.data.LuckyFlg = wishes;
    // Enough mana for all four wishes, so the factors depend only on the wishes and the bonus.
    g.data.mana = 100;
    g.data.AdsBonusFlg = bonus ? 1 : 0;
    return PrepareDayFactors(g.data);
}

TEST(QuestRecording, GoldWithTheGoldSkillAndTheDayFactor) {
    struct Case {
        int quest;
        int wishes;
        bool bonus;
        int goldSkill;
        int factor;  // of the quest's reward, in percent
    };
    const Case cases[] = {
        {1, 0, false, 0, 100}, {1, 1, false, 0, 200},
        {1, 0, true, 0, 300},  {1, 1, true, 0, 600},  // wish 1 doubles, the bonus triples
        {2, 1, true, 50, 900},                        // the gold skill adds half before the factor
        {50, 1, true, 50, 0},                         // a bonus quest pays nothing in any case
        {51, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        Guild g;
        DayRecord day;
        day.LuckyFlg = Factors(g, c.wishes, c.bonus);
        QuestBattleResult r = Won(c.quest);
        r.member.skill2 = kGoldSkill;
        r.member.sLv2 = c.goldSkill;
        RecordQuest(g.data, day, r);
        const std::int64_t want = static_cast<std::int64_t>(g.data.GetQuestReward(c.quest)) * c.factor / 100;
        EXPECT_EQ(day.SelGold.at(0), want) << "quest " << c.quest << " wishes " << c.wishes << " bonus " << c.bonus;
        EXPECT_EQ(day.TotalGold, want);
        EXPECT_EQ(day.success, 1);
        EXPECT_EQ(day.BonusFlg, c.quest >= 50);
    }
    Guild g;
    ASSERT_GT(g.data.GetQuestReward(1), 0);
}

TEST(QuestRecording, ClearCountStepsWithTheBonusAndTheProgressWish) {
    struct Case {
        int wishes;
        bool bonus;
        int step;
    };
    // The progress wish doubles the step and the bonus triples it: 2 x 3.
    for (const Case& c : {Case{0, false, 1}, Case{8, false, 2}, Case{0, true, 3}, Case{8, true, 6}, Case{7, true, 3}}) {
        Guild g;
        // The list starts at 0, so quest 5 is counted in place 4.
        g.data.QuestClearList[4] = 10;
        DayRecord day;
        day.LuckyFlg = Factors(g, c.wishes, c.bonus);
        RecordQuest(g.data, day, Won(5));
        EXPECT_EQ(g.data.QuestClearList[4], 10 + c.step) << "wishes " << c.wishes << " bonus " << c.bonus;
    }
    Guild g;
    g.data.QuestClearList[0] = kClearCountMax - 1;
    DayRecord day;
    // The fourth factor is the step of the clear count. From one below the limit a step of 9 must
    // stop at the limit.
    day.LuckyFlg = {1, 0, 1, 9};
    RecordQuest(g.data, day, Won(1));
    EXPECT_EQ(g.data.QuestClearList[0], kClearCountMax);
}

TEST(QuestRecording, FailureKeepsNothingButKillsExperienceAndLog) {
    Guild g("Japanese");
    DayRecord day;
    QuestBattleResult r = Won(4, 0, 120);
    r.success = false;
    r.drops.DropItemID = {12};
    r.drops.DropItemCnt = {2};
    RecordQuest(g.data, day, r);
    EXPECT_EQ(day.failure, 1);
    EXPECT_EQ(day.success, 0);
    EXPECT_EQ(day.SelResult.at(0), 0);
    EXPECT_EQ(day.SelGold.at(0), 0);
    // A lost quest shows the word for "none" in the guild's language, while a won quest without
    // drops shows an empty text.
    EXPECT_EQ(day.SelItemText.at(0), "なし");
    EXPECT_EQ(day.SelHP.at(0), "<color=red>0 / 120</color>");
    EXPECT_EQ(day.SelMonster.at(0), 9);
    EXPECT_EQ(day.SelExp.at(0), 140);
    EXPECT_EQ(day.SelLogText.at(0), "Ann's turn!\n");
    EXPECT_TRUE(day.drops.Empty());
    // Place 3 belongs to quest 4, which gets no clear for a loss.
    EXPECT_EQ(g.data.QuestClearList[3], 0);
}

// A won quest that picked up nothing uses the failed quest's word.
TEST(QuestRecording, AWinWithoutDropsReadsNone) {
    for (const char* language : {"English", "Japanese"}) {
        Guild g(language);
        DayRecord day;
        RecordQuest(g.data, day, Won(2));
        EXPECT_EQ(day.SelItemText.at(0), std::string(language) == "English" ? "None" : "なし");
    }
}

TEST(QuestRecording, SuccessSortsDropsIntoTheDayAndColoursLowHp) {
    Guild g;
    DayRecord day;
    day.drops.Add(12, 1);
    QuestBattleResult r = Won(3, 19, 100);
    r.drops.DropItemID = {30, 12, 200};
    r.drops.DropItemCnt = {1, 2, 5};
    RecordQuest(g.data, day, r);
    EXPECT_EQ(day.SelItemText.at(0),
              g.data.GetItemName(12) + " × 2\n" + g.data.GetItemName(30) + " × 1\n" + g.data.GetItemName(200) + " × 5\n");
    EXPECT_EQ(day.drops.DropItemID, (std::vector<std::int32_t>{12, 30, 200}));
    EXPECT_EQ(day.drops.DropItemCnt, (std::vector<std::int64_t>{3, 1, 5}));
    EXPECT_EQ(day.SelHP.at(0), "<color=orange>19 / 100</color>");

    RecordQuest(g.data, day, Won(3, 20, 100));
    EXPECT_EQ(day.SelHP.at(1), "20 / 100");
    EXPECT_EQ(day.SelItemText.at(1), "None");  // nothing dropped: the word of a failed quest
    // A fallen member who still won quest 50.
    RecordQuest(g.data, day, Won(50, 0, 100));
    EXPECT_EQ(day.SelHP.at(2), "<color=red>0 / 100</color>");
    EXPECT_EQ(day.SelMember.at(2).name, "Ann");
    EXPECT_EQ(day.SelMember.at(2).level, 12);
}

}  // namespace

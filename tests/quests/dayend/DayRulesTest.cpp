// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "quests/dayend/DayDrops.h"
#include "quests/dayend/DayFactors.h"
#include "quests/dayend/DayTotals.h"
#include "quests/dayend/LogLines.h"
#include "quests/dayend/NextDayRule.h"

namespace {

using List = std::vector<std::int32_t>;

// Remembers the order of the keys written, on top of a memory store.
class OrderStore final : public SaveStore {
public:
    std::vector<std::string> written;
    int groupsOpen = 0;
    bool Has(const std::string& k) override { return inner.Has(k); }
    void Delete(const std::string& k) override { inner.Delete(k); }
    std::int32_t GetInt(const std::string& k, std::int32_t d) override { return inner.GetInt(k, d); }
    float GetFloat(const std::string& k, float d) override { return inner.GetFloat(k, d); }
    std::string GetString(const std::string& k, const std::string& d) override { return inner.GetString(k, d); }
    List GetIntList(const std::string& k, const List& d) override { return inner.GetIntList(k, d); }
    void SetInt(const std::string& k, std::int32_t v) override {
        Note(k);
        inner.SetInt(k, v);
    }
    void SetFloat(const std::string& k, float v) override {
        Note(k);
        inner.SetFloat(k, v);
    }
    void SetString(const std::string& k, const std::string& v) override {
        Note(k);
        inner.SetString(k, v);
    }
    void SetIntList(const std::string& k, const List& v) override {
        Note(k);
        inner.SetIntList(k, v);
    }
    std::uint64_t CommitCount() const override { return inner.CommitCount(); }
    MemorySaveStore inner;
    bool allInGroup = true;

protected:
    void BeginTransaction() override {
        ++groupsOpen;
        inner.BeginGroup();
    }
    void EndTransaction() override {
        --groupsOpen;
        inner.EndGroup();
    }

private:
    void Note(const std::string& k) {
        written.push_back(k);
        allInGroup = allInGroup && groupsOpen > 0;
    }
};

// The store has to stand before the data: members are built in declaration order, and the data is
// given the store when it is built.
struct Guild {
    MemorySaveStore store;
    DataStorage data{store};
    Guild() { data.Load("English"); }
};

// ---------------------------------------------------------------- factors

struct WishCase {
    // A sum of the wish numbers 1, 2, 4 and 8, so 15 asks for all four and 12 for the last two.
    int wishes;
    int mana;
    // One state below 50 is enough to have wishes granted: {51, 0} gets all four, {50, 100} gets
    // none and keeps its mana.
    List states;
    bool bonus;
    DayFactors factors;
    int manaLeft;
};

TEST(DayFactors, WishesTakeManaInOrderAndTheBonusTriples) {
    const WishCase cases[] = {
        {0, 10, {0}, false, {1, 0, 1, 1}, 10},        {15, 10, {0}, false, {2, 30, 2, 2}, 4},
        {15, 3, {1}, false, {2, 30, 1, 1}, 0},         // wish 1 (1), wish 2 (2); nothing left for 4 and 8
        {15, 2, {5}, false, {2, 0, 1, 2}, 0},          // wish 2 needs 2 with only 1 left; wish 8 still fits
        {15, 10, {50, 100}, false, {1, 0, 1, 1}, 10},  // nobody below 50 pays
        {15, 10, {51, 0}, false, {2, 30, 2, 2}, 4},    // an idle member pays
        {1, 10, {0}, true, {6, 0, 3, 3}, 9},          {12, 10, {0}, true, {3, 0, 6, 6}, 7},
        {0, 0, {60}, true, {3, 0, 3, 3}, 0},
    };
    for (const WishCase& c : cases) {
        Guild g;
        g.data.LuckyFlg = c.wishes;
        g.data.mana = c.mana;
        g.data.Guild_Member_State = c.states;
        g.data.AdsBonusFlg = c.bonus ? 1 : 0;
        const DayFactors f = PrepareDayFactors(g.data);
        EXPECT_EQ(f, c.factors) << "wishes " << c.wishes << " mana " << c.mana;
        EXPECT_EQ(g.data.mana, c.manaLeft) << "wishes " << c.wishes;
        EXPECT_EQ(g.data.AdsBonusFlg, 0);
        // Nothing is saved before the day's totals.
        EXPECT_FALSE(g.store.Has("mana"));
        EXPECT_FALSE(g.store.Has("AdsBonusFlg"));
    }
}

// ---------------------------------------------------------------- drops

TEST(DayDrops, MergeSortsStablyAndPrintsOneLinePerItem) {
    Guild g;
    DayDrops quest;
    quest.Add(17, 2);
    quest.Add(3, 1);
    quest.Add(17, 1);
    DayDrops day;
    day.Add(201, 4);
    day.Merge(quest);
    day.SortByItem();
    EXPECT_EQ(day.DropItemID, (List{3, 17, 201}));
    EXPECT_EQ(day.DropItemCnt, (std::vector<std::int64_t>{1, 3, 4}));
    EXPECT_EQ(day.Text(g.data),
              g.data.GetItemName(3) + " × 1\n" + g.data.GetItemName(17) + " × 3\n" + g.data.GetItemName(201) + " × 4\n");
}

// ---------------------------------------------------------------- day totals

TEST(DayTotals, PaysClampsAndSavesAsOneGroup) {
    Guild g;
    DataStorage& d = g.data;
    d.money = DataStorage::kMoneyMax - 10;
    d.food = DataStorage::kFoodMax - 5;
    d.mana = 9990;
    d.ItemList[3] = DataStorage::kItemMax - 1;
    d.Total_Day = 5;
    d.QuestBonusCnt = 10;
    DayRecord day;
    day.TotalGold = 500;
    day.food_cost = 40;
    day.drops.Add(200, 100);  // food over the cap, then the day's food eaten
    day.drops.Add(201, 50);
    day.drops.Add(3, 7);
    day.SelMonster = {4, 6};
    day.SelGold = {300, 200};
    const std::uint64_t before = g.store.CommitCount();
    ScriptedRandom rnd;
    CloseDay(d, day, rnd);
    EXPECT_EQ(g.store.CommitCount(), before + 1);
    EXPECT_EQ(g.store.GetInt("money", 0), DataStorage::kMoneyMax);
    EXPECT_EQ(g.store.GetInt("food", 0), DataStorage::kFoodMax);  // 10,000,094 - 40 is still over
    EXPECT_EQ(g.store.GetInt("mana", 0), DataStorage::kManaMax);
    EXPECT_EQ(g.store.GetIntList("ItemList", {})[3], DataStorage::kItemMax);
    EXPECT_EQ(g.store.GetInt("Total_Day", 0), 6);
    EXPECT_EQ(g.store.GetInt("Total_Monster", 0), 10);
    EXPECT_EQ(g.store.GetInt("Total_Reward", 0), 500);
    EXPECT_EQ(g.store.GetInt("QuestBonusCnt", 0), 9);
    EXPECT_EQ(g.store.GetInt("AdsBonusCnt", 0), 9);
    EXPECT_EQ(day.AllDropText, d.GetItemName(3) + " × 7\n" + d.GetItemName(200) + " × 100\n" + d.GetItemName(201) + " × 50\n");
}

TEST(DayTotals, SavesInTheGameOrderInsideOneGroup) {
    OrderStore store;
    DataStorage d(store);
    d.Load("English");
    store.written.clear();
    d.Guild_Member_ID = {0, 1};
    d.Guild_Member_State = {51, 100};
    d.QuestBoss = 3;
    d.QuestListMax = 3;
    DayRecord day;
    day.BonusFlg = true;
    day.BossResult = 1;
    ScriptedRandom rnd;
    rnd.Ints({30});
    CloseDay(d, day, rnd);
    const std::vector<std::string> want = {
        "AdsBonusFlg",
        "money",
        "food",
        "mana",
        "ItemList",
        "QuestClearList",
        "Guild_Member_State",
        "QuestBonusNo",
        "QuestBonusCnt",
        "AdsBonusCnt",
        "Total_Day",
        "FirstFormFlg",
        "Total_Monster",
        "Total_Reward",
        "Guild_Member_State",
        "QuestBossMax",
        "QuestBossID",
        "QuestListMax",
        "eventName",
        "FirstFormFlg",
    };
    EXPECT_EQ(store.written, want);
    EXPECT_TRUE(store.allInGroup);
    EXPECT_EQ(d.FirstFormFlg, "S01Q03S02");
}

TEST(DayTotals, TotalsStopAtTheirLimitAndFoodMayGoNegative) {
    Guild g;
    DataStorage& d = g.data;
    d.Total_Day = DataStorage::kTotalMax;
    d.Total_Monster = DataStorage::kTotalMax - 1;
    d.Total_Reward = DataStorage::kTotalMax - 1;
    d.food = 10;
    DayRecord day;
    day.food_cost = 25;
    // Each sum is 4,000,000,000, above the int32 limit of 2,147,483,647. Added in 32 bits it would
    // typically turn into -294,967,296 and lower the totals.
    day.SelMonster = {2'000'000'000, 2'000'000'000};  // sums beyond int32 never wrap
    day.SelGold = {2'000'000'000, 2'000'000'000};
    ScriptedRandom rnd;
    CloseDay(d, day, rnd);
    EXPECT_EQ(d.Total_Day, DataStorage::kTotalMax);
    EXPECT_EQ(d.Total_Monster, DataStorage::kTotalMax);
    EXPECT_EQ(d.Total_Reward, DataStorage::kTotalMax);
    // Food is held only at its upper limit: 10 - 25 is saved as -15, not raised to 0.
    EXPECT_EQ(g.store.GetInt("food", 0), -15);
}

TEST(DayTotals, SecondDayQueuesTheFirstNotice) {
    Guild g;
    DayRecord day;
    ScriptedRandom rnd;
    CloseDay(g.data, day, rnd);
    EXPECT_EQ(g.store.GetInt("Total_Day", 0), 2);
    EXPECT_EQ(g.store.GetString("FirstFormFlg", ""), "S01");
    // The close of the following day must leave the queue alone; a notice tied to every later day
    // would give S01S01.
    CloseDay(g.data, day, rnd);
    EXPECT_EQ(g.store.GetString("FirstFormFlg", ""), "S01");
}

TEST(DayTotals, BonusQuestCycle) {
    struct Case {
        int no;
        int cnt;
        bool fought;
        int draw;  // -1: no draw
        int nextNo;
        int nextCnt;
        std::string notice;
    };
    const Case cases[] = {
        {51, 1, false, -1, 51, 0, "B51"}, {51, 0, false, -1, 51, 0, ""},  // stays 0 until the bonus quest is fought
        {50, 5, false, -1, 50, 4, ""},    {50, 0, true, 26, 51, 25, ""},
        {52, 0, true, 36, 50, 35, ""},    {57, 3, true, 30, 50, 29, ""},
    };
    for (const Case& c : cases) {
        Guild g;
        DataStorage& d = g.data;
        d.QuestBonusNo = c.no;
        d.QuestBonusCnt = c.cnt;
        d.Total_Day = 9;
        d.Guild_Member_ID = {0, 1, 2, 3};
        d.Guild_Member_State = {50, 3, 100, 99};
        DayRecord day;
        day.BonusFlg = c.fought;
        ScriptedRandom rnd;
        if (c.draw >= 0) rnd.Ints({c.draw});
        CloseDay(d, day, rnd);
        EXPECT_TRUE(rnd.Empty());
        EXPECT_EQ(d.QuestBonusNo, c.nextNo) << c.no;
        EXPECT_EQ(g.store.GetInt("QuestBonusCnt", -1), c.nextCnt) << c.no << " " << c.cnt;
        EXPECT_EQ(d.FirstFormFlg, c.notice);
        const List states = c.fought ? List{0, 3, 100, 0} : List{50, 3, 100, 99};
        EXPECT_EQ(d.Guild_Member_State, states);
    }
}

// The first three fields set up the guild before the win; the last three are the event, the notice
// queue and the quest limit expected after it.
struct BossCase {
    int boss;
    int listMax;
    int training;
    std::string event;
    std::string notices;
    int nextListMax;
};

TEST(DayTotals, BeatenBossFreesThePartyOpensTheNextQuestAndQueuesTheStory) {
    const BossCase cases[] = {
        {1, 1, 0, "Quest01", "Q01", 2},       {3, 3, 0, "Quest03", "Q03S02", 4}, {5, 5, 0, "", "Q05", 6},
        {18, 18, 1, "Quest18", "Q18S06", 19}, {18, 18, 0, "Quest18", "Q18", 19}, {23, 23, 0, "Quest23", "Q23", 23},
    };
    for (const BossCase& c : cases) {
        Guild g;
        DataStorage& d = g.data;
        d.Total_Day = 10;
        d.eventName = "";
        d.QuestBoss = c.boss;
        d.QuestListMax = c.listMax;
        d.TrainingRoom = c.training;
        d.Guild_Member_ID = {0, 1, 2};
        d.Guild_Member_State = {100, 4, 101};
        DayRecord day;
        day.BossResult = 1;
        ScriptedRandom rnd;
        CloseDay(d, day, rnd);
        EXPECT_EQ(g.store.GetIntList("Guild_Member_State", {}), (List{0, 4, 0}));
        EXPECT_EQ(g.store.GetInt("QuestBossMax", 0), c.boss);
        EXPECT_EQ(g.store.GetInt("QuestBossID", -1), 0);
        EXPECT_EQ(d.QuestListMax, c.nextListMax) << c.boss;
        EXPECT_EQ(g.store.GetString("eventName", "?"), c.event) << c.boss;
        EXPECT_EQ(g.store.GetString("FirstFormFlg", ""), c.notices) << c.boss;
    }
}

TEST(DayTotals, LostBossFightChangesNothingOfTheBoss) {
    Guild g;
    DataStorage& d = g.data;
    d.QuestBoss = 4;
    d.Guild_Member_State = {100};
    DayRecord day;
    // With a result of 2 the party stays at state 100 and the boss stays set, and none of its keys
    // is written.
    day.BossResult = 2;
    ScriptedRandom rnd;
    CloseDay(d, day, rnd);
    EXPECT_EQ(d.QuestBoss, 4);
    EXPECT_EQ(d.Guild_Member_State, List{100});
    EXPECT_FALSE(g.store.Has("QuestBossID"));
}

// ---------------------------------------------------------------- next day

TEST(NextDayRule, FoodFirstThenTheBonusOffer) {
    Guild g;
    DataStorage& d = g.data;
    d.food = 30;
    d.AdsBonusCnt = 3;
    EXPECT_EQ(DecideNextDay(d, 31), NextDayStep::NotEnoughFood);
    // Food equal to the cost is enough; only less than the cost stops the day.
    EXPECT_EQ(DecideNextDay(d, 30), NextDayStep::StartNextDay);
    d.AdsBonusCnt = 0;
    EXPECT_EQ(DecideNextDay(d, 30), NextDayStep::OfferQuestBonus);
    ScriptedRandom rnd;
    rnd.Ints({15});
    // Accepting draws the days until the next offer and sets the flag that PrepareDayFactors uses
    // up. The draw is saved as it is, 15, since no day is closed here.
    AcceptQuestBonus(d, rnd);
    EXPECT_EQ(g.store.GetInt("AdsBonusCnt", 0), 15);
    EXPECT_EQ(g.store.GetInt("AdsBonusFlg", 0), 1);
    // The draw replaces the old count and is not added to it: from -2 the result is 30, not 28.
    d.AdsBonusCnt = -2;
    rnd.Ints({30});
    // Declining draws a new count too; with the old one left at or below 0 the offer would come
    // straight back.
    DeclineQuestBonus(d, rnd);
    EXPECT_EQ(g.store.GetInt("AdsBonusCnt", 0), 30);
    EXPECT_EQ(DecideNextDay(d, 30), NextDayStep::StartNextDay);
}

// ---------------------------------------------------------------- log lines

TEST(LogLines, ColourCarriedAcrossTheBreakAndBlankLinesKept) {
    const std::string log =
        "Slime appeared.\n"
        "<color=lime>Get a 2 items.[Herb]\n</color>"
        "Defeated all the monsters.\n\n"
        "<color=red>Ann was defeated...\n</color>";
    // In the log the line break stands before the closing tag. The splitter has to close the
    // colour on the line it belongs to, keep the leftover tag out of the next line, and make no
    // extra row from a tag that follows the last break.
    const std::vector<std::string> lines = SplitLogLines(log);
    const std::vector<std::string> want = {
        "Slime appeared.",
        "<color=lime>Get a 2 items.[Herb]</color>",
        "Defeated all the monsters.",
        "",
        "<color=red>Ann was defeated...</color>",
    };
    EXPECT_EQ(lines, want);
    EXPECT_TRUE(SplitLogLines("").empty());
    // A lone "<" is plain text and not the start of a tag, and a last line without a break still
    // counts.
    EXPECT_EQ(SplitLogLines("a < b\nno tag"), (std::vector<std::string>{"a < b", "no tag"}));
}

TEST(LogLines, LongLinesGetTallerRows) {
    const float one = LogLineHeight("short", 24, 560);
    EXPECT_GE(one, 24 * 1.45f);  // the font's line skip: a one-row line is drawn at full size
    // Tags take no room on the screen, so they must not count towards the length; the coloured
    // line has to stay as high as a short one.
    EXPECT_EQ(LogLineHeight("<color=aqua>Skill[Strength]: ATK is up for a certain time.</color>", 24, 560), one);
    EXPECT_GT(LogLineHeight(std::string(200, 'x'), 24, 560), 3 * one);
    // Wide letters need more room than Latin ones: 36 of them at 24 units each are 864, which does
    // not fit in 560.
    EXPECT_GT(LogLineHeight("モンスターを全て倒した。モンスターを全て倒した。モンスターを全て倒した。", 24, 560), one);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "state/DataStorage.h"
#include "state/QuestCatalogue.h"

namespace {

// What the tables must hold for one quest number. Zeros in the last two fields do not mean the
// quest is unknown, as 50 and 52 have names.
struct QuestCase {
    int no;
    const char* en;
    const char* ja;
    int reward;
    int clearsNeeded;
};

TEST(QuestCatalogue, NamesRewardsAndClearsNeeded) {
    const QuestCase cases[] = {
        {0, "", "", 0, 0},
        {1, "Town road", "町の街道", 50, 20},
        {6, "Salou wetland", "サロべ湿地", 420, 250},
        {11, "Giant's Island", "巨人の島", 1500, 1200},
        {18, "Devil's castle", "魔王城", 4330, 2700},
        {23, "God's country", "神の国", 9999, 5000},
        {24, "", "", 0, 0},
        {49, "", "", 0, 0},
        {50, "Manastone slime", "魔石スライム", 0, 0},
        {52, "Demon's nest", "魔物の巣", 0, 0},
        {53, "", "", 0, 0},
        {100, "", "", 0, 0},
    };
    for (const QuestCase& c : cases) {
        EXPECT_EQ(QuestCatalogue::Name(c.no, false), c.en) << c.no;
        EXPECT_EQ(QuestCatalogue::Name(c.no, true), c.ja) << c.no;
        EXPECT_EQ(QuestCatalogue::Reward(c.no), c.reward) << c.no;
        EXPECT_EQ(QuestCatalogue::ClearsNeeded(c.no), c.clearsNeeded) << c.no;
    }
}

TEST(QuestCatalogue, Pictures) {
    EXPECT_EQ(QuestCatalogue::Picture(7), "Quest/quest07");
    EXPECT_EQ(QuestCatalogue::Picture(23), "Quest/quest23");
    EXPECT_EQ(QuestCatalogue::Picture(51), "Quest/quest51");
    EXPECT_EQ(QuestCatalogue::Picture(100), "Icon/btn_boss");
    EXPECT_EQ(QuestCatalogue::Picture(104), "Icon/btn_boss");
}

// A clear count for one quest, with the rate from 0 to 1 and the percentage text expected for it.
struct ProgressCase {
    int quest, clears;
    float rate;
    const char* shown;
};

TEST(QuestCatalogue, ClearRateAndShownProgress) {
    const ProgressCase cases[] = {
        {1, 0, 0.0f, "0"},
        {1, 10, 0.5f, "50"},
        {1, 20, 1.0f, "100"},
        {1, 25, 1.0f, "100"},
        {3, 7, 0.14f, "14"},
        {23, 1, 1.0f / 5000, "0"},
        {18, 1, 1.0f / 2700, "0"},
        {18, 10, 10.0f / 2700, "0.3"},
        {18, 2699, 2699.0f / 2700, "99.9"},
        {5, 1, 1.0f / 150, "0.6"},
        {2, -4, 0.0f, "0"},
    };
    MemorySaveStore store;
    DataStorage data(store);
    data.QuestClearList.assign(24, 0);
    for (const ProgressCase& c : cases) {
        data.QuestClearList[c.quest - 1] = c.clears;
        EXPECT_FLOAT_EQ(data.GetQuestClearRate(c.quest), c.rate) << c.quest << " x" << c.clears;
        EXPECT_EQ(data.GetQuestProgressText(c.quest), c.shown) << c.quest << " x" << c.clears;
    }
}

TEST(QuestCatalogue, ProgressOfQuestsWithoutClearsEntryIsZero) {
    MemorySaveStore store;
    DataStorage data(store);
    // Only quest 1 has an entry. Quest 7 would need index 6 and quest 0 index -1, so both must be
    // answered without reading the list.
    data.QuestClearList = {5};  // a short list from an old save
    EXPECT_EQ(data.GetQuestClearRate(7), 0.0f);
    EXPECT_EQ(data.GetQuestProgressText(7), "0");
    EXPECT_EQ(data.GetQuestClearRate(0), 0.0f);
    EXPECT_EQ(data.GetQuestClearRate(50), 0.0f);
}

TEST(QuestCatalogue, JoinCountsMembersOnTheQuest) {
    MemorySaveStore store;
    DataStorage data(store);
    // Each entry is the quest number a member is on. The count is of exact matches, so 0 is
    // counted like other values and gives 1 here.
    data.Guild_Member_State = {0, 3, 3, 100, 3, 51, 100};
    EXPECT_EQ(data.GetQuestJoin(3), 3);
    EXPECT_EQ(data.GetQuestJoin(100), 2);
    EXPECT_EQ(data.GetQuestJoin(51), 1);
    EXPECT_EQ(data.GetQuestJoin(0), 1);
    EXPECT_EQ(data.GetQuestJoin(4), 0);
}

TEST(QuestCatalogue, FoodPerMember) {
    MemorySaveStore store;
    DataStorage data(store);
    const std::pair<int, int> cases[] = {{0, 0},    {1, 5},    {20, 100}, {21, 110}, {22, 120},
                                         {23, 150}, {50, 100}, {51, 100}, {52, 100}, {-3, 0}};
    for (auto [quest, food] : cases) EXPECT_EQ(data.GetQuestFood(quest), food) << quest;

    const std::pair<int, int> boss[] = {{7, 140},  {20, 400}, {21, 450}, {22, 500},
                                        {23, 600}, {0, 0},    {-5, 0},   {INT32_MAX, INT32_MAX}};
    for (auto [questBoss, food] : boss) {
        data.QuestBoss = questBoss;
        EXPECT_EQ(data.GetQuestFood(100), food) << questBoss;
        EXPECT_EQ(data.GetQuestFood(250), food) << questBoss;
    }
}

TEST(QuestCatalogue, DataStorageNamesInItsLanguage) {
    MemorySaveStore store;
    DataStorage data(store);
    data.language = "Japanese";
    EXPECT_EQ(data.GetQuestName(10), "海の洞窟");
    data.language = "English";
    EXPECT_EQ(data.GetQuestName(10), "Ocean cave");
    EXPECT_EQ(data.GetQuestReward(23), 9999);
    EXPECT_EQ(data.GetQuestReward(50), 0);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "platform/MemoryStores.h"
#include "quests/BossCall.h"

namespace {

// Quest 2 ("Sheep farm") calls its boss at 30 clears.
TEST(BossCall, TheNewestQuestsBossComesWhenItsProgressIsFull) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> clears;
        // calledBoss is the boss still waiting, 0 for none.
        std::int32_t calledBoss, beatenBosses;
        bool calls;
        std::int32_t bossAfter;
    } cases[] = {
        {"progress full", {20, 30}, 0, 1, true, 2},
        {"one clear short", {20, 29}, 0, 1, false, 0},
        {"a boss already called", {20, 30}, 1, 0, false, 1},
        {"this boss already beaten", {20, 30}, 0, 2, false, 0},
    };
    for (const Case& c : cases) {
        MemorySaveStore store;
        DataStorage d(store);
        d.QuestListMax = 2;
        d.QuestClearList = c.clears;
        d.QuestBoss = c.calledBoss;
        d.QuestBossMax = c.beatenBosses;
        EXPECT_EQ(CallDueBoss(d), c.calls) << c.what;
        EXPECT_EQ(d.QuestBoss, c.bossAfter) << c.what;
        // The default of -1 stands for nothing written, so a refused call must leave the key
        // absent.
        EXPECT_EQ(store.GetInt("QuestBossID", -1), c.calls ? 2 : -1) << c.what;
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "quests/dayend/DayEndRun.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

namespace {

// A guild of twelve, ten on quests 1..10 and two against the first boss.
struct Guild {
    // The order of these members matters: data is built on store, so store has to come first.
    MemorySaveStore store;
    DataStorage data{store};
    SeededRandom random;

    explicit Guild(std::uint64_t seed) : random(seed) {
        data.Load("English");
        data.eventName.clear();
        data.QuestListMax = 10;
        data.QuestBoss = 1;
        data.food = 50'000;
        data.money = 1'000;
        // Emptied so that the lists hold just the members added below, whatever Load put there.
        data.Guild_Member_ID.clear();
        data.Guild_Member_State.clear();
        for (int n = 0; n < 12; ++n) {
            MemberData m;
            m.name = "Member" + std::to_string(n);
            m.charaNo = 1 + n;
            m.job = n % 7;
            m.level = 10 + 5 * n;
            m.exp = 40;
            m.hp = 300 + 80 * n;
            m.atk = 60 + 25 * n;
            m.def = 50 + 20 * n;
            m.spd = 30 + 10 * n;
            // The record goes to the store under number n and the list below gets the same number;
            // the two must agree.
            SaveMember(store, n, m);
            data.Guild_Member_ID.push_back(n);
        }
        data.Max_Member = 12;
        Send();
    }
    // The morning's orders, the same every day.
    void Send() {
        data.Guild_Member_State.clear();
        // Members 0 to 9 get states 1 to 10, their quests; members 10 and 11 get 101, the boss.
        for (int n = 0; n < 12; ++n) data.Guild_Member_State.push_back(n < 10 ? n + 1 : 101);
        // Put back each day so that the orders against the first boss still fit if the last day
        // end moved it on.
        data.QuestBoss = 1;
    }
};

// The sim's day end leaves the logs unwritten: the day's record and every
// saved value must be those of the day end the player watches.
TEST(SimDayEndLog, UnwrittenLogsSaveTheSameDay) {
    for (std::uint64_t seed : {3u, 11u, 12u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Guild watched(seed), simulated(seed);
        for (int day = 0; day < 3; ++day) {
            watched.Send();
            simulated.Send();
            DayEndRun shown(watched.data, watched.random);
            DayEndRun unshown(simulated.data, simulated.random, LogWriting::Unwritten);
            shown.RunAll();
            unshown.RunAll();
            // Asserted because the loop below indexes ten entries. Unwritten logs still keep one
            // empty entry per quest.
            ASSERT_EQ(shown.Record().SelLogText.size(), 10u);
            ASSERT_EQ(unshown.Record().SelLogText.size(), 10u);
            for (int k = 0; k < 10; ++k) {
                EXPECT_NE(shown.Record().SelLogText[k], "");
                EXPECT_EQ(unshown.Record().SelLogText[k], "");
            }
            EXPECT_EQ(unshown.Record().BossLogText, "");
            EXPECT_EQ(shown.Record().BossResult, unshown.Record().BossResult);
            EXPECT_NE(shown.Record().BossResult, 0);  // the boss was fought
            EXPECT_EQ(watched.store.Raw(), simulated.store.Raw());
            // Leaving the logs out must not change how the writes are grouped either.
            EXPECT_EQ(watched.store.CommitCount(), simulated.store.CommitCount());
        }
        EXPECT_EQ(watched.data.Total_Day, simulated.data.Total_Day);
    }
}

}  // namespace

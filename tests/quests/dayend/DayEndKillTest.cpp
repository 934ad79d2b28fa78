// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>

#include "platform/SqliteSaveStore.h"
#include "quests/dayend/DayEndRun.h"
#include "state/MemberData.h"
#include "tests/quests/dayend/KillSwitchStore.h"
#include "tests/support/KillRounds.h"

namespace {

// Every key a day end may write, the members' records (their experience and
// level-ups) with them.
const char* const kDayKeys[] = {
    "MemberData0",  "MemberData1",   "MemberData2",  "MemberData3",  "MemberData4",    "AdsBonusFlg",
    "money",        "food",          "mana",         "ItemList",     "QuestClearList", "Guild_Member_State",
    "QuestBonusNo", "QuestBonusCnt", "FirstFormFlg", "AdsBonusCnt",  "Total_Day",      "Total_Monster",
    "Total_Reward", "QuestBossMax",  "QuestBossID",  "QuestListMax", "eventName"};

using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const std::string& path) {
    SqliteSaveStore store(path);
    Snapshot s;
    for (const char* key : kDayKeys) {
        std::string v = store.GetString(key, "");
        v += "|" + std::to_string(store.GetInt(key, -7));
        for (std::int32_t x : store.GetIntList(key, {})) v += "," + std::to_string(x);
        s[key] = v;
    }
    return s;
}

MemberData Strong(const std::string& name) {
    MemberData m;
    m.name = name;
    m.level = 5;
    m.exp = 3;  // a level-up at the first kill
    m.job = 1;
    m.hp = m.atk = m.def = 99'999;
    m.spd = 5'000;
    return m;
}

// The guild the night before: three on quests (one on the bonus quest), two
// against boss 5, wishes and the day-end bonus on.
void PrepareGuild(const std::string& path) {
    SqliteSaveStore store(path);
    DataStorage d(store);
    d.Load("English");
    d.Guild_Member_ID = {0, 1, 2, 3, 4};
    d.Guild_Member_State = {3, 100, 51, 101, 5};
    for (std::int32_t n : d.Guild_Member_ID) SaveMember(store, n, Strong("M" + std::to_string(n)));
    d.Max_Member = 5;
    d.QuestBoss = 5;
    d.QuestListMax = 5;
    d.LuckyFlg = 15;
    d.AdsBonusFlg = 1;
    d.QuestBonusNo = 51;
    d.QuestBonusCnt = 0;
    d.money = 1000;
    d.eventName = "";
    d.SaveAll({"Guild_Member_ID", "Guild_Member_State", "Max_Member", "QuestBossID", "QuestListMax", "LuckyFlg", "AdsBonusFlg",
               "QuestBonusNo", "QuestBonusCnt", "money", "eventName"});
}

// Runs the whole day end on the file; the store kills the process before
// its `killAt`th write (0: never). Returns the writes made.
long RunDayEnd(const std::string& path, long killAt) {
    SqliteSaveStore sqlite(path);
    KillSwitchStore store(sqlite, 0);
    DataStorage d(store);
    d.Load("English");
    store.Arm(killAt);
    SeededRandom random(42);
    DayEndRun run(d, random);
    run.RunAll();
    return store.Writes();
}

TEST(DayEndKill, AKillAtAnyWriteLeavesTheDayBeforeOrTheDayAfter) {
    KillRounds rounds;
    rounds.prepare = PrepareGuild;
    rounds.run = RunDayEnd;
    rounds.take = Take;
    const KillRounds::Outcome outcome = rounds.Check("the day end");
    EXPECT_GT(outcome.writes, 15);
    // Every kill before the group's commit keeps the day before.
    EXPECT_EQ(outcome.keptBefore, outcome.writes);
}

}  // namespace

// SPDX-License-Identifier: MIT
// Days per second of `pigtail sim` with the steady strategy and a guild of
// 32 members on the SQLite stores in a temporary folder: each day is one
// commit of the save store, the preference store is written every 100 days,
// as in a real run. Target: 1,000 days a second or more.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/sim/SimGame.h"
#include "app/sim/Strategy.h"
#include "state/MemberData.h"

namespace {

MemberData Veteran(int n) {
    MemberData m;
    m.charaNo = 1 + n % 48;
    m.name = "Member" + std::to_string(n);
    m.level = 45 + n % 10;
    m.exp = 5'000;
    m.rank = n % 4;
    m.job = n == 0 ? 0 : 1 + n % 6;
    m.skill1 = 1 + n % 19;
    m.sLv1 = 20;
    m.weapon = 5;
    m.armor = 5;
    m.hp = 900 + 10 * n;
    m.atk = 320 + 3 * n;
    m.def = 220 + 2 * n;
    m.spd = 160 + n;
    return m;
}

// A guild well into the game: a full dormitory of 32, quests up to 12 open.
void Plant(SimGame& game) {
    DataStorage& d = game.Data();
    SaveGroup group(d.Store());
    d.eventName.clear();
    d.Max_Member = 32;
    d.DormitoryLevel = 10;
    d.TrainingRoom = 1;
    d.QuestListMax = 12;
    d.QuestBossMax = 11;
    d.money = 200'000;
    d.food = 100'000;
    d.Guild_Member_ID.clear();
    d.Guild_Member_State.clear();
    for (int n = 0; n < 32; ++n) {
        SaveMember(d.Store(), n, Veteran(n));
        d.Guild_Member_ID.push_back(n);
        d.Guild_Member_State.push_back(0);
    }
    for (const char* key : {"eventName", "Max_Member", "DormitoryLevel", "TrainingRoom", "QuestListMax", "QuestBossMax", "money",
                            "food", "Guild_Member_ID", "Guild_Member_State"})
        d.Save(key);
}

// Arg 0: the temporary folder ($TMPDIR), whose disk syncs every commit;
// arg 1: /dev/shm, the same SQLite stores where a sync costs nothing, which
// shows the computing alone; arg 2: the temporary folder with the sim-only
// sync at KeepSafe (still one transaction a day, no wait for the disk).
void BM_SimSteadyDays32Members(benchmark::State& state) {
    const std::filesystem::path base =
        state.range(0) == 1 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    const bool syncAtKeepSafeOnly = state.range(0) == 2;
    std::string pattern = (base / "pigtail-simbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string dir = pattern;
    {
        auto strategy = MakeStrategy("steady");
        SimGame game(dir, 1, "steady", *strategy);
        if (syncAtKeepSafeOnly) game.SyncAtKeepSafeOnly();
        Plant(game);
        for (auto _ : state) {
            game.PlayDay();
            if (game.DaysDone() % 100 == 0) game.KeepSafe();
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["trials_per_day"] = static_cast<double>(game.TrialBattles()) / static_cast<double>(game.DaysDone());
        state.counters["members"] = static_cast<double>(game.Data().Guild_Member_ID.size());
        state.counters["commits_per_day"] = static_cast<double>(game.Save().CommitCount()) / static_cast<double>(game.DaysDone());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SimSteadyDays32Members)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->UseRealTime();

}  // namespace

// SPDX-License-Identifier: MIT
// The day end runs one quest battle per member and one boss fight; a guild of
// thirty members must end its day without a visible pause. Targets: a quest
// battle within 0.2 ms, a boss fight within 1 ms, battle log included.
#include <benchmark/benchmark.h>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "quests/battle/BossBattle.h"
#include "quests/battle/QuestBattle.h"
#include "state/DataStorage.h"
#include "state/ItemCatalogue.h"
#include "state/MemberData.h"

namespace {

// Only job and name vary, so the members fight with identical stats, skills and equipment and a
// change in timing does not come from the roster.
MemberData Veteran(int job, const char* name) {
    MemberData m;
    m.name = name;
    m.job = job;
    m.level = 99;
    m.exp = 0;
    m.rank = 4;
    m.hp = 20000;
    m.atk = 8000;
    m.def = 6000;
    m.spd = 1200;
    m.weapon = 10;
    m.armor = 10;
    m.skill1 = 2;
    m.sLv1 = 50;
    m.skill2 = 44;
    m.sLv2 = 2;
    m.skill3 = 41;
    m.sLv3 = 10;
    return m;
}

// The store is declared before the data because the data is constructed on it, and members are
// built in declaration order.
struct Guild {
    MemorySaveStore store;
    DataStorage data{store};
    Guild() {
        data.language = "English";
        data.Guild_Member_ID = {1, 2, 3, 4, 5};
        data.Guild_Member_State = {23, 100, 100, 100, 100};
        data.QuestListMax = 23;
        data.QuestBoss = 23;
        const char* names[] = {"Aldo", "Berta", "Cyril", "Dana", "Emil"};
        // The save numbers must match Guild_Member_ID, here 1 to 5; k % 7 gives these five members
        // the jobs 1 to 5.
        for (int k = 1; k <= 5; ++k) SaveMember(store, k, Veteran(k % 7, names[k - 1]));
    }
    // Sets every item back to 10, so stock used up in one fight cannot change the next.
    void Restock() { data.ItemList.assign(ItemCatalogue::kItemCount, 10); }
};

void BM_QuestBattle23(benchmark::State& state) {
    Guild g;
    // The fixed seed makes the sequence of fights repeatable, but the generator runs on between
    // iterations, so single fights may differ.
    SeededRandom random(23);
    std::size_t logBytes = 0;
    for (auto _ : state) {
        // Restocking happens inside the timed loop, so its small cost is part of the reported
        // time.
        g.Restock();
        QuestBattleResult r = RunQuestBattle(g.data, random, 1, 23, {1, 0, 1, 1});
        logBytes += r.log.size();
        benchmark::DoNotOptimize(r);
    }
    // The total is divided by the iterations, giving the average log size per battle; it shows
    // whether a change in time came with longer or shorter logs.
    state.counters["log_bytes"] = benchmark::Counter(static_cast<double>(logBytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QuestBattle23)->Unit(benchmark::kMicrosecond);

void BM_BossFight23(benchmark::State& state) {
    // Built once outside the loop, so saving the five members is not timed; apart from the stock,
    // whatever a fight changes in this guild carries over to the next iteration.
    Guild g;
    SeededRandom random(230);
    std::size_t logBytes = 0;
    for (auto _ : state) {
        g.Restock();
        BossBattleResult r = RunBossBattle(g.data, random, {1, 2, 3, 4, 5});
        logBytes += r.BossLogText.size();
        // Keeps the optimiser from discarding the result as unused.
        benchmark::DoNotOptimize(r);
    }
    state.counters["log_bytes"] = benchmark::Counter(static_cast<double>(logBytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BossFight23)->Unit(benchmark::kMicrosecond);

}  // namespace

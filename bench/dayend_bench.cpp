// SPDX-License-Identifier: MIT
// The day end's computation for a late-game guild: 32 members, 27 of them on
// quest 23 and a party of five against boss 23, run straight through without
// the screen's waits. The player sees it behind the loading bar, one member
// per frame; the whole must stay within a few milliseconds on the memory
// stores. The second benchmark counts the SQLite commits of the day's totals:
// they land as one transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "platform/SqliteSaveStore.h"
#include "platform/Widget.h"
#include "quests/dayend/DayEndLayout.h"
#include "quests/dayend/DayEndRun.h"
#include "quests/dayend/DayTotals.h"
#include "quests/dayend/LogLines.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

namespace {

// A seasoned member for the last quest: strong, but not so strong that the
// fights are over at the first blow.
MemberData Veteran(int n) {
    MemberData m;
    m.charaNo = n % 40;
    m.name = "Member" + std::to_string(n);
    m.level = 80;
    m.exp = 50'000;
    m.job = n % 7;
    m.skill1 = 1 + n % 40;
    m.sLv1 = 20;
    m.skill2 = 32;
    m.sLv2 = 30;
    m.weapon = 8;
    m.armor = 8;
    m.hp = 60'000;
    m.atk = 9'000;
    m.def = 6'000;
    m.spd = 900;
    return m;
}

void FullGuild(SaveStore& store, DataStorage& d) {
    d.Load("English");
    d.Max_Member = 32;
    d.Guild_Member_ID.clear();
    d.Guild_Member_State.clear();
    for (int n = 0; n < 32; ++n) {
        SaveMember(store, n, Veteran(n));
        d.Guild_Member_ID.push_back(n);
        d.Guild_Member_State.push_back(n % 6 == 1 && n < 30 ? 100 : 23);
    }
    d.QuestListMax = 23;
    d.QuestBoss = 23;
    d.LuckyFlg = 15;
    d.mana = 9'999;
    d.food = 9'999'999;
    for (int item = 1; item <= 5; ++item) d.ItemList[item] = 50;
}

void BM_DayEndFullGuild(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        MemorySaveStore store;
        DataStorage d(store);
        FullGuild(store, d);
        SeededRandom random(seed++);
        DayEndRun run(d, random);
        state.ResumeTiming();
        run.RunAll();
        benchmark::DoNotOptimize(run.Record().TotalGold);
        state.PauseTiming();
        // What the day held, so a change in the fights shows beside the time.
        std::int64_t kills = 0;
        for (std::int32_t k : run.Record().SelMonster) kills += k;
        state.counters["quests"] = static_cast<double>(run.Record().QuestCount());
        state.counters["kills"] = static_cast<double>(kills);
        state.counters["boss_result"] = run.Record().BossResult;
        state.counters["boss_log_lines"] =
            static_cast<double>(std::count(run.Record().BossLogText.begin(), run.Record().BossLogText.end(), '\n'));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DayEndFullGuild)->Unit(benchmark::kMillisecond);

// Laying out an open battle log of a long boss fight, one text per line, as
// every frame of scrolling does. At 30 frames a second this must stay far
// below a millisecond to scroll smoothly.
void BM_LongBattleLogLayout(benchmark::State& state) {
    std::string log;
    for (int n = 0; n < state.range(0); ++n)
        log += (n % 3 == 0 ? "<color=lime>Get a 2 items.[Healing herb]\n</color>" : "Member12's turn!\n");
    Widget root("Canvas", WidgetKind::Panel);
    Widget& scroll = root.AddScroll("LogScroll");
    for (const std::string& line : SplitLogLines(log)) {
        Widget& t = scroll.Content()->AddText("Line", line, DayEndLayout::kLogFontSize);
        t.preferredSize = LogLineHeight(line, DayEndLayout::kLogFontSize, DayEndLayout::kLogTextWidth);
    }
    std::vector<Placed> placed;
    float y = 0;
    for (auto _ : state) {
        scroll.scroll = y;
        y = y > 10'000 ? 0 : y + 12;
        placed.clear();
        LayoutTree(root, Rect{0, 0, 640, 1136}, placed);
        benchmark::DoNotOptimize(placed.data());
    }
}
BENCHMARK(BM_LongBattleLogLayout)->Arg(300)->Arg(1500)->Unit(benchmark::kMicrosecond);

class BenchDir {
public:
    BenchDir() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/pigtail-dayend-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The close of a busy day on the SQLite save: drops, gold, the bonus quest,
// the counters and a beaten boss, all in one commit.
void BM_DayTotalsSqliteCommits(benchmark::State& state) {
    BenchDir dir;
    SqliteSaveStore store(dir.File("save.sqlite3"));
    DataStorage d(store);
    FullGuild(store, d);
    std::uint64_t commits = 0;
    std::int64_t days = 0;
    SeededRandom random(3);
    for (auto _ : state) {
        state.PauseTiming();
        DayRecord day;
        day.TotalGold = 123'456;
        day.food_cost = 2'000;
        day.BonusFlg = true;
        day.BossResult = 1;
        for (int item = 1; item <= 40; ++item) day.drops.Add(item, item);
        day.SelMonster.assign(27, 30);
        day.SelGold.assign(27, 4'000);
        d.QuestBoss = 23;
        const std::uint64_t before = store.CommitCount();
        state.ResumeTiming();
        CloseDay(d, day, random);
        state.PauseTiming();
        commits += store.CommitCount() - before;
        ++days;
        state.ResumeTiming();
    }
    state.counters["commits_per_day"] = static_cast<double>(commits) / static_cast<double>(days);
}
BENCHMARK(BM_DayTotalsSqliteCommits)->Unit(benchmark::kMillisecond);

}  // namespace

// SPDX-License-Identifier: MIT
// The forest is kept open for minutes and tapped constantly: one frame with
// 100 pop-ups on the field during a harvest (leaves falling, the figure
// walking, pop-ups counted and stepped) must leave the 33 ms frame nearly
// whole. Target: update and layout of the whole screen within 2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Game.h"
#include "platform/Widget.h"
#include "production/forest/ForestController.h"

namespace {

struct ForestRig {
    Game game{MemoryServices("English", 7)};
    ForestController* forest = nullptr;
    std::vector<Placed> placed;

    ForestRig() {
        game.Data().Load("English");
        game.Data().HelpFlg = "";
        // The first harvest button after two minutes of pop-ups every 3 s:
        // 40 on the field, and 60 more during the harvest.
        game.Svc().prefs->SetFloat("AdsFoodTime", 120);
        game.Scenes().Load("ForestForm");
        game.Scenes().ApplyPendingLoad();
        forest = &dynamic_cast<ForestController&>(*game.Scenes().Current());
        StartHarvest();
        while (forest->Field().Harvesting()) Frame();
        // The next harvest starts with the field full.
        StartHarvest();
    }
    void Frame() {
        game.Frame(Game::kFrame);
        static_cast<FakeClock&>(*game.Svc().clock).AdvanceSeconds(Game::kFrame);
    }
    void StartHarvest() {
        while (!game.Scenes().Current()->Root().Child("BtnHarvest").shown) Frame();
        forest->BtnHarvest();
    }
    void Layout() {
        placed.clear();
        LayoutTree(game.Scenes().Current()->Root(), {0, 0, 640, 1136}, placed);
    }
};

void BM_ForestHarvestFrame(benchmark::State& state) {
    ForestRig rig;
    for (auto _ : state) {
        if (!rig.forest->Field().Harvesting()) {
            state.PauseTiming();
            rig.StartHarvest();
            state.ResumeTiming();
        }
        rig.Frame();
        rig.Layout();
        benchmark::DoNotOptimize(rig.placed.data());
    }
    state.counters["pop_ups"] = rig.forest->PopFoodCnt();
    state.counters["widgets_placed"] = static_cast<double>(rig.placed.size());
}
BENCHMARK(BM_ForestHarvestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// CPU cost of one desktop frame on a text-heavy screen (status bar, bottom
// bar, 30 member rows of Japanese or English text), with the text cache and
// with every text rendered afresh. Runs on SDL's offscreen driver.
#ifdef PIGTAIL_WITH_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "app/Game.h"
#include "app/sdl/SdlFrontEnd.h"
#include "tests/sdl/SampleScreen.h"

namespace {

struct Rig {
    std::unique_ptr<FrontEnd> front;
    std::unique_ptr<Game> game;
    SdlFrontEnd& Sdl() { return static_cast<SdlFrontEnd&>(*front); }
};

Rig MakeRig(bool japanese) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Rig rig;
    FrontEndOptions o;
    o.offscreen = true;
    o.assetDir = PIGTAIL_ASSET_DIR;
    std::string error;
    rig.front = FrontEnd::Create(o, error);
    if (!rig.front) return rig;
    rig.game = std::make_unique<Game>(MemoryServices(japanese ? "Japanese" : "English"));
    rig.game->Scenes().Register("SampleForm", [japanese] { return std::make_unique<SampleScreen>(japanese, 30); });
    rig.game->Scenes().Load("SampleForm");
    rig.game->Scenes().ApplyPendingLoad();
    return rig;
}

void Frame(benchmark::State& state, bool japanese, bool cached) {
    Rig rig = MakeRig(japanese);
    if (!rig.front) {
        state.SkipWithError("no SDL video");
        return;
    }
    rig.Sdl().Texts().SetEnabled(cached);
    rig.Sdl().DrawAndPresent(*rig.game);  // pictures load and, with the cache, texts render once
    for (auto _ : state) {
        rig.game->Frame(Game::kFrame);
        rig.Sdl().DrawAndPresent(*rig.game);
    }
    state.counters["texts_rendered_per_frame"] =
        benchmark::Counter(static_cast<double>(rig.Sdl().Texts().Renders()), benchmark::Counter::kAvgIterations);
}

void BM_FrameJapaneseCached(benchmark::State& s) { Frame(s, true, true); }
void BM_FrameJapaneseUncached(benchmark::State& s) { Frame(s, true, false); }
void BM_FrameEnglishCached(benchmark::State& s) { Frame(s, false, true); }
void BM_FrameEnglishUncached(benchmark::State& s) { Frame(s, false, false); }
BENCHMARK(BM_FrameJapaneseCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameJapaneseUncached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameEnglishCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameEnglishUncached)->Unit(benchmark::kMillisecond);

// The text work alone: every text of the 30-row screen (scrolled-away rows
// too), looked up in the cache or rendered afresh.
void Texts(benchmark::State& state, bool cached) {
    Rig rig = MakeRig(true);
    if (!rig.front) {
        state.SkipWithError("no SDL video");
        return;
    }
    std::vector<TextCache::Request> requests;
    std::vector<Placed> placed;
    LayoutTree(rig.game->Scenes().Current()->Root(), {0, 0, 640, 1136}, placed);
    const float scale = 960.f / 1136;
    for (const Placed& p : placed) {
        if (p.widget->kind != WidgetKind::Text || p.widget->text.empty()) continue;
        TextCache::Request r;
        r.text = p.widget->text;
        r.pixelSize = static_cast<int>(p.widget->fontSize * scale);
        r.color = p.widget->color;
        r.wrapWidth = static_cast<int>(p.rect.w * scale);
        r.align = p.widget->align;
        requests.push_back(r);
    }
    TextCache& cache = rig.Sdl().Texts();
    cache.SetEnabled(cached);
    for (const auto& r : requests) cache.Get(r);
    for (auto _ : state) {
        for (const auto& r : requests) benchmark::DoNotOptimize(cache.Get(r).texture);
        cache.EndFrame();
    }
    state.counters["texts"] = static_cast<double>(requests.size());
}
void BM_TextsCached(benchmark::State& s) { Texts(s, true); }
void BM_TextsUncached(benchmark::State& s) { Texts(s, false); }
BENCHMARK(BM_TextsCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsUncached)->Unit(benchmark::kMillisecond);

// Resident memory of this process now, from /proc (Linux).
double ResidentMegabytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return n == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1048576.0) : 0;
}

// Start-up of the front end with every picture loaded.
void BM_StartupWithAllArt(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    for (auto _ : state) {
        auto t0 = Clock::now();
        Rig rig = MakeRig(true);
        if (!rig.front) {
            state.SkipWithError("no SDL video");
            return;
        }
        auto t1 = Clock::now();
        state.counters["pictures"] = rig.Sdl().Sprites().LoadAll();
        auto t2 = Clock::now();
        rig.Sdl().DrawAndPresent(*rig.game);
        auto t3 = Clock::now();
        state.counters["window_ms"] = ms(t1 - t0);
        state.counters["pictures_ms"] = ms(t2 - t1);
        state.counters["first_frame_ms"] = ms(t3 - t2);
        state.counters["resident_mb"] = ResidentMegabytes();
    }
}
BENCHMARK(BM_StartupWithAllArt)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
#endif

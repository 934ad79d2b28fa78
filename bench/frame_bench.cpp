// SPDX-License-Identifier: MIT
// CPU cost of one desktop frame on a text-heavy screen (status bar, bottom
// bar, 30 member rows of Japanese or English text), with the text cache and
// with every text rendered afresh, drawn whole every frame; and as the game
// runs it (drawn only when it changed), still and scrolling. Each reports
// the median main-thread and whole-process CPU per frame (the software
// rasteriser draws on threads of its own). Runs on SDL's offscreen driver,
// or in a real window where there is a display (xvfb-run).
#ifdef PIGTAIL_WITH_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <time.h>

#include "app/Game.h"
#include "app/sdl/SdlFrontEnd.h"
#include "tests/sdl/SampleScreen.h"

namespace {

struct Rig {
    std::unique_ptr<FrontEnd> front;
    std::unique_ptr<Game> game;
    SdlFrontEnd& Sdl() { return static_cast<SdlFrontEnd&>(*front); }
};

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Median main-thread and whole-process CPU of each call of `frame`.
struct FrameClock {
    std::vector<double> main, process;
    template <class F>
    void Measure(F&& frame) {
        double m0 = CpuMs(CLOCK_THREAD_CPUTIME_ID), p0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        frame();
        main.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - m0);
        process.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - p0);
    }
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    }
    void Report(benchmark::State& state) const {
        state.counters["main_cpu_ms"] = Median(main);
        state.counters["process_cpu_ms"] = Median(process);
    }
};

Rig MakeRig(bool japanese) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Rig rig;
    FrontEndOptions o;
    const char* display = std::getenv("DISPLAY");
    o.offscreen = !display || !*display;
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
    rig.Sdl().Layer().SetEnabled(false);  // every widget painted, every frame
    rig.Sdl().DrawAndPresent(*rig.game);  // pictures load and, with the cache, texts render once
    FrameClock clock;
    for (auto _ : state) {
        clock.Measure([&] {
            rig.game->Frame(Game::kFrame);
            rig.Sdl().DrawAndPresent(*rig.game);
        });
    }
    clock.Report(state);
    state.counters["texts_rendered_per_frame"] =
        benchmark::Counter(static_cast<double>(rig.Sdl().Texts().Renders()), benchmark::Counter::kAvgIterations);
}

// As the game runs it: Render draws only what changed. `scrolling` drags
// the member list down and back 9 canvas units a frame.
void RunningFrame(benchmark::State& state, bool scrolling) {
    Rig rig = MakeRig(true);
    if (!rig.front) {
        state.SkipWithError("no SDL video");
        return;
    }
    Widget& list = rig.game->Scenes().Current()->Root().Child("MemberList");
    rig.front->Render(*rig.game);
    FrameClock clock;
    int frame = 0;
    for (auto _ : state) {
        clock.Measure([&] {
            if (scrolling) list.scroll = 9.f * static_cast<float>(frame % 100 < 50 ? frame % 100 : 100 - frame % 100);
            rig.game->Frame(Game::kFrame);
            rig.front->Render(*rig.game);
        });
        ++frame;
    }
    clock.Report(state);
}
void BM_FrameStill(benchmark::State& s) { RunningFrame(s, false); }
void BM_FrameScrolling(benchmark::State& s) { RunningFrame(s, true); }
BENCHMARK(BM_FrameStill)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameScrolling)->Unit(benchmark::kMillisecond)->Iterations(300);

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

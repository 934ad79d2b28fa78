// CPU cost of one desktop frame on a text-heavy screen (status bar, bottom
// bar, 30 member rows of Japanese or English text), with the text cache and
// with every text rendered afresh. Runs on SDL's offscreen driver.
#ifdef PIGTAIL_WITH_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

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
    rig.front->Render(*rig.game);  // pictures load and, with the cache, texts render once
    for (auto _ : state) {
        rig.game->Frame(Game::kFrame);
        rig.front->Render(*rig.game);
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

// Start-up of the front end with every picture loaded.
void BM_StartupWithAllArt(benchmark::State& state) {
    for (auto _ : state) {
        Rig rig = MakeRig(true);
        if (!rig.front) {
            state.SkipWithError("no SDL video");
            return;
        }
        state.counters["pictures"] = rig.Sdl().Sprites().LoadAll();
        rig.front->Render(*rig.game);
    }
}
BENCHMARK(BM_StartupWithAllArt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
#endif

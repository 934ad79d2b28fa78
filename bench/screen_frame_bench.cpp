// CPU per frame of the game's busiest screens as a player runs them: the
// game's frame (updates, timers, sequences) and the front end's Render, 30
// times a "second" without sleeping. Two figures per frame, each the median
// of the measured frames: the main thread's CPU, and the whole process's CPU
// (every thread: the software rasteriser draws on threads of its own).
// Runs on SDL's offscreen driver with the software OpenGL the machine has.
#ifdef PIGTAIL_WITH_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "app/sdl/SdlFrontEnd.h"
#include "platform/MemoryStores.h"

namespace {

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// A real window where there is a display (run under xvfb-run on a machine
// without one: its GLX path is the software rasteriser a player gets);
// SDL's offscreen driver otherwise.
FrontEndOptions BenchWindow() {
    FrontEndOptions o;
    const char* display = std::getenv("DISPLAY");
    o.offscreen = !display || !*display;
    o.assetDir = PIGTAIL_ASSET_DIR;
    return o;
}

struct ScreenRig {
    std::unique_ptr<FrontEnd> front;
    std::unique_ptr<Game> game;
    FakeClock* clock = nullptr;
    std::string error;

    // A game at the title with the dummy audio device, then `setup` (driver
    // lines) run frame by frame as a player would reach the screen.
    bool Open(const std::string& setup) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        front = FrontEnd::Create(BenchWindow(), error);
        if (!front) return false;
        Game::Services s = MemoryServices("English", 7, ticks::FromCivil(2026, 4, 1, 9, 0, 0));
        auto c = std::make_unique<FakeClock>(ticks::FromCivil(2026, 4, 1, 9, 0, 0));
        clock = c.get();
        s.clock = std::move(c);
        s.audio = front->CreateAudio();
        game = std::make_unique<Game>(std::move(s));
        game->Start();
        std::ostringstream out, err;
        ScriptDriver::Hooks hooks;
        hooks.afterFrame = [this] { front->Render(*game); };
        ScriptDriver driver(*game, *clock, out, err, hooks);
        std::istringstream script(setup);
        if (driver.Run(script) != 0) {
            error = err.str();
            return false;
        }
        return true;
    }
};

std::string MemberJson(int i) {
    return "{\"charaNo\":" + std::to_string(i % 49) + ",\"level\":" + std::to_string(5 + i) +
           ",\"exp\":8,\"rank\":" + std::to_string(i % 4) + ",\"name\":\"Member" + std::to_string(i) +
           "\",\"job\":" + std::to_string(i % 6) +
           ",\"skill1\":0,\"skill2\":0,\"skill3\":0,\"sLv1\":0,\"sLv2\":0,\"sLv3\":0,\"weapon\":1,\"armor\":1,"
           "\"hp\":120,\"atk\":50,\"def\":40,\"spd\":30,\"tensei\":0}";
}

// 32 waiting members on the quest board's member selection.
std::string QuestSelection() {
    std::string ids, states, lines;
    for (int i = 0; i < 32; ++i) {
        ids += (i ? "," : "") + std::to_string(i);
        states += i ? ",0" : "0";
        lines += "save MemberData" + std::to_string(i) + " " + MemberJson(i) + "\n";
    }
    return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"[Quest]\"\nsave Max_Member 32\n"
           "save Guild_Member_ID [" + ids + "]\nsave Guild_Member_State [" + states + "]\n" + lines +
           "save QuestListMax 2\nsave QuestClearList [20,30]\nsave QuestBossMax 1\n"
           "tap button_Start\nexpect-scene Guild_Home\ntap Button2\nexpect-scene QuestForm\n"
           "tap HelpPanel/Window/BtnClose\ntap QuestNode02\nexpect Please choose a member\nwait 0.5\n";
}

std::string QuestBoard() {
    return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"[Quest]\"\nsave QuestListMax 6\nsave QuestClearList [20,30,40,50,60,70]\n"
           "tap button_Start\nexpect-scene Guild_Home\ntap Button2\nexpect-scene QuestForm\n"
           "tap HelpPanel/Window/BtnClose\nwait 0.5\n";
}

std::string GuildHome() {
    return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"\"\ntap button_Start\nexpect-scene Guild_Home\nwait 1\n";
}

std::string DayEndLog() {
    return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"\"\nsave Total_Day 5\nsave food 500\n"
           "save Guild_Member_ID [0,1]\nsave Guild_Member_State [1,0]\nsave Max_Member 2\n"
           "save MemberData0 " + MemberJson(0) + "\nsave MemberData1 " + MemberJson(1) + "\n"
           "save QuestListMax 4\ntap button_Start\nexpect-scene Guild_Home\ntap BtnEndConf\n"
           "tap EndConfPanel/Window/BtnYes\nexpect-scene DayEndForm\nwait 2\ntap ResultNode01\ntap BtnSelectLog\n"
           "expect Battle log : \nwait 0.5\n";
}

// Runs `frames` frames of the rig's screen, `each` changing what a player
// would change between two frames (nothing, for a still screen).
void MeasureFrames(benchmark::State& state, const std::string& setup, const std::function<void(Game&, int)>& each) {
    ScreenRig rig;
    if (!rig.Open(setup)) {
        state.SkipWithError(("cannot reach the screen: " + rig.error).c_str());
        return;
    }
    std::vector<double> mainMs, processMs, wallMs;
    auto& sdl = static_cast<SdlFrontEnd&>(*rig.front);
    const std::uint64_t drawnBefore = sdl.FramesDrawn();
    int frame = 0;
    for (auto _ : state) {
        double m0 = CpuMs(CLOCK_THREAD_CPUTIME_ID), p0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        auto w0 = std::chrono::steady_clock::now();
        if (each) each(*rig.game, frame);
        rig.game->Frame(Game::kFrame);
        rig.clock->AdvanceSeconds(Game::kFrame);
        rig.front->Render(*rig.game);
        mainMs.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - m0);
        processMs.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - p0);
        wallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
        ++frame;
    }
    state.counters["main_cpu_ms"] = Median(mainMs);
    state.counters["process_cpu_ms"] = Median(processMs);
    state.counters["wall_ms"] = Median(wallMs);
    state.counters["frames_drawn"] = static_cast<double>(sdl.FramesDrawn() - drawnBefore);
    state.counters["widgets_painted"] = static_cast<double>(sdl.WidgetsPaintedLastFrame());
}

void ScrollLog(Game& game, int frame) {
    Widget* log = game.Scenes().Current()->Root().FindShown("LogScroll");
    if (!log) return;
    // Down and back up at 12 canvas units a frame: a finger dragging the log.
    int period = 120;
    int step = frame % period;
    log->scroll = 12.f * static_cast<float>(step < period / 2 ? step : period - step);
}

// The guild home's figures stroll across the hall floor: one moves a few
// units every frame, as a walking animation does.
void WalkFigure(Game& game, int frame) {
    Widget* hall = game.Scenes().Current()->Root().FindShown("CharaList");
    if (!hall) return;
    for (auto& figure : hall->children)
        if (figure->shown) {
            figure->localOffset.x = static_cast<float>((frame * 3) % 240 - 120);
            return;
        }
}

void BM_StillQuestSelection32(benchmark::State& s) { MeasureFrames(s, QuestSelection(), {}); }
void BM_StillQuestBoard(benchmark::State& s) { MeasureFrames(s, QuestBoard(), {}); }
void BM_StillDayEndLog(benchmark::State& s) { MeasureFrames(s, DayEndLog(), {}); }
void BM_ScrollingDayEndLog(benchmark::State& s) { MeasureFrames(s, DayEndLog(), ScrollLog); }
void BM_GuildHomeWalking(benchmark::State& s) { MeasureFrames(s, GuildHome(), WalkFigure); }
BENCHMARK(BM_StillQuestSelection32)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_StillQuestBoard)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_StillDayEndLog)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_ScrollingDayEndLog)->Unit(benchmark::kMillisecond)->Iterations(300);
void BM_StillGuildHome(benchmark::State& s) { MeasureFrames(s, GuildHome(), {}); }
BENCHMARK(BM_StillGuildHome)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_GuildHomeWalking)->Unit(benchmark::kMillisecond)->Iterations(300);

// From nothing to the title drawn in a window: SDL, the window and renderer,
// the fonts, the game's first scene with its music asked for, the first frame.
void BM_StartToDrawnTitle(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        std::string error;
        std::unique_ptr<FrontEnd> front = FrontEnd::Create(BenchWindow(), error);
        if (!front) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto tWindow = std::chrono::steady_clock::now();
        Game::Services s = MemoryServices("English");
        s.audio = front->CreateAudio();
        auto tAudio = std::chrono::steady_clock::now();
        auto game = std::make_unique<Game>(std::move(s));
        game->Start();
        game->Frame(Game::kFrame);
        auto tGame = std::chrono::steady_clock::now();
        front->Render(*game);
        auto t1 = std::chrono::steady_clock::now();
        auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
        state.counters["window_ms"] = ms(tWindow - t0);
        state.counters["audio_ms"] = ms(tAudio - tWindow);
        state.counters["title_ms"] = ms(tGame - tAudio);
        state.counters["first_frame_ms"] = ms(t1 - tGame);
        game.reset();  // the music stops and the audio device closes
        auto t2 = std::chrono::steady_clock::now();
        front.reset();
        auto t3 = std::chrono::steady_clock::now();
        state.counters["start_ms"] = std::chrono::duration<double, std::milli>(t1 - t0).count();
        state.counters["quit_audio_ms"] = std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.counters["quit_window_ms"] = std::chrono::duration<double, std::milli>(t3 - t2).count();
    }
}
BENCHMARK(BM_StartToDrawnTitle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
#endif

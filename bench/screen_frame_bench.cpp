// SPDX-License-Identifier: MIT
// CPU per frame of the game's busiest screens as a player runs them: the
// game's frame (updates, timers, sequences) and the front end's Render, 30
// times a "second" without sleeping. Two figures per frame, each the median
// of the measured frames: the main thread's CPU, and the whole process's CPU
// (every thread: the software rasteriser draws on threads of its own).
// Runs on SDL's offscreen driver with the software OpenGL the machine has.
#ifdef PIGTAIL_WITH_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <sstream>
#include <string>
#include <time.h>
#include <vector>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "app/sdl/SdlFrontEnd.h"
#include "platform/MemoryStores.h"
#include "production/forest/ForestController.h"

namespace {

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The process's resident memory now, in megabytes.
double ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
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
    // PIGTAIL_RENDERER=gl|software measures the other ways of drawing (with
    // LP_NUM_THREADS for llvmpipe's threads); the game's own choice otherwise.
    if (const char* r = std::getenv("PIGTAIL_RENDERER"); r && *r) o.renderer = r;
    return o;
}

struct ScreenRig {
    std::unique_ptr<FrontEnd> front;
    std::unique_ptr<Game> game;
    FakeClock* clock = nullptr;
    std::string error;

    // A game at the title with the dummy audio device, then `setup` (driver
    // lines) run frame by frame as a player would reach the screen.
    bool Open(const std::string& setup, const std::string& language) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        front = FrontEnd::Create(BenchWindow(), error);
        if (!front) return false;
        Game::Services s = MemoryServices(language, 7, ticks::FromCivil(2026, 4, 1, 9, 0, 0));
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

// 32 waiting members on the quest board's member selection, as a player
// scrolls it: the notice of the boss the full progress called is closed first.
std::string QuestSelection() {
    std::string ids, states, lines;
    for (int i = 0; i < 32; ++i) {
        ids += (i ? "," : "") + std::to_string(i);
        states += i ? ",0" : "0";
        lines += "save MemberData" + std::to_string(i) + " " + MemberJson(i) + "\n";
    }
    return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"[Quest]\"\nsave Max_Member 32\n"
           "save Guild_Member_ID [" +
           ids + "]\nsave Guild_Member_State [" + states + "]\n" + lines +
           "save QuestListMax 2\nsave QuestClearList [20,30]\nsave QuestBossMax 1\n"
           "tap button_Start\nexpect-scene Guild_Home\ntap Button2\nexpect-scene QuestForm\n"
           "tap HelpPanel/Window/BtnClose\ntap QuestNode02\ntap EventPanel/Window/BtnClose\nwait 0.5\n";
}

std::string QuestBoard() {
    return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"[Quest]\"\nsave QuestListMax 6\nsave QuestClearList "
           "[20,30,40,50,60,70]\n"
           "tap button_Start\nexpect-scene Guild_Home\ntap Button2\nexpect-scene QuestForm\n"
           "tap HelpPanel/Window/BtnClose\nwait 0.5\n";
}

std::string GuildHome() {
    return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"\"\ntap button_Start\nexpect-scene Guild_Home\nwait 1\n";
}

std::string DayEndLog() {
    return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"\"\nsave Total_Day 5\nsave food 500\n"
           "save Guild_Member_ID [0,1]\nsave Guild_Member_State [1,0]\nsave Max_Member 2\n"
           "save MemberData0 " +
           MemberJson(0) + "\nsave MemberData1 " + MemberJson(1) +
           "\n"
           "save QuestListMax 4\ntap button_Start\nexpect-scene Guild_Home\ntap BtnEndConf\n"
           "tap EndConfPanel/Window/BtnYes\nexpect-scene DayEndForm\nwait 2\ntap ResultNode01\ntap BtnSelectLog\nwait 0.5\n";
}

// 32 members in the guild (the roster and the selection list show them all).
std::string Members32() {
    std::string ids, states, lines;
    for (int i = 0; i < 32; ++i) {
        ids += (i ? "," : "") + std::to_string(i);
        states += i ? ",0" : "0";
        lines += "save MemberData" + std::to_string(i) + " " + MemberJson(i) + "\n";
    }
    return "save Max_Member 32\nsave Guild_Member_ID [" + ids + "]\nsave Guild_Member_State [" + states + "]\n" + lines;
}

std::string AtHome() { return "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"\"\n"; }

std::string Roster32() { return AtHome() + Members32() + "tap button_Start\nexpect-scene Guild_Home\nwait 0.5\n"; }

// 86 kinds of item held, each a few pieces, for the pawn shop's list.
std::string PawnShop86() {
    std::string items;
    for (int i = 0; i < 116; ++i) items += std::string(i ? "," : "") + (i >= 1 && i <= 86 ? std::to_string(i % 7 + 1) : "0");
    return AtHome() + "save ItemList [" + items + "]\ntap button_Start\nexpect-scene Guild_Home\nwait 0.5\n";
}

std::string GuildShop10() { return AtHome() + "save GuildShopLevel 5\ntap button_Start\nexpect-scene Guild_Home\nwait 0.5\n"; }

std::string ForestVisit() { return AtHome() + "tap button_Start\nexpect-scene Guild_Home\nwait 0.5\n"; }

// Frames of one drag down a list and back up.
constexpr int kDragPeriod = 120;

// What a frame's heap and memory map cost: bytes in use by malloc and the
// page faults so far.
struct MemoryMark {
    double heapBytes = 0, minorFaults = 0;
    static MemoryMark Now() {
        MemoryMark m;
        m.heapBytes = static_cast<double>(mallinfo2().uordblks);
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        m.minorFaults = static_cast<double>(u.ru_minflt + u.ru_majflt);
        return m;
    }
};

// A busy screen as a player keeps it: reached by driver lines (no shown
// texts in them, so both languages reach it the same way), then (when
// `scene` is named) that scene opened directly, `ready` run once, and
// `each` changing what a player would change between two frames (nothing,
// for a still screen). `list`, when named, must be shown by then.
struct BusyScreen {
    std::string setup;
    std::string scene;
    std::function<void(Game&)> ready;
    std::function<void(Game&, int)> each;
    std::string list;
};

void MeasureFrames(benchmark::State& state, const BusyScreen& screen, const char* language) {
    ScreenRig rig;
    if (!rig.Open(screen.setup, language)) {
        state.SkipWithError(("cannot reach the screen: " + rig.error).c_str());
        return;
    }
    auto frame = [&rig](const std::function<void(Game&, int)>& each, int n) {
        if (each) each(*rig.game, n);
        rig.game->Frame(Game::kFrame);
        rig.clock->AdvanceSeconds(Game::kFrame);
        rig.front->Render(*rig.game);
    };
    if (!screen.scene.empty()) {
        rig.game->Scenes().Load(screen.scene);
        rig.game->Scenes().ApplyPendingLoad();
        for (int i = 0; i < 15; ++i) frame({}, 0);
    }
    if (screen.ready) screen.ready(*rig.game);
    if (!screen.list.empty() && !rig.game->Scenes().Current()->Root().FindShown(screen.list)) {
        state.SkipWithError(("the list " + screen.list + " is not shown").c_str());
        return;
    }
    // The first seconds warm the caches (pictures, texts, the pictures of
    // every row a drag reaches: one whole drag down and back); from then on
    // a busy frame should neither grow the heap nor fault in pages.
    for (int i = 0; i < kDragPeriod; ++i) frame(screen.each, i);
    std::vector<double> mainMs, processMs, wallMs;
    // Reserved ahead, so the measurement itself does not grow the heap.
    const auto planned = static_cast<std::size_t>(state.max_iterations);
    mainMs.reserve(planned);
    processMs.reserve(planned);
    wallMs.reserve(planned);
    auto& sdl = static_cast<SdlFrontEnd&>(*rig.front);
    const std::uint64_t drawnBefore = sdl.FramesDrawn();
    const MemoryMark before = MemoryMark::Now();
    int n = kDragPeriod;
    std::size_t rowsPainted = 0, rowsCopied = 0;
    for (auto _ : state) {
        double m0 = CpuMs(CLOCK_THREAD_CPUTIME_ID), p0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        auto w0 = std::chrono::steady_clock::now();
        frame(screen.each, n);
        rowsPainted += sdl.Rows().RowsPainted();
        rowsCopied += sdl.Rows().RowsCopied();
        mainMs.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - m0);
        processMs.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - p0);
        wallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
        ++n;
    }
    const MemoryMark after = MemoryMark::Now();
    const double frames = static_cast<double>(std::max<std::size_t>(1, mainMs.size()));
    const double drawn = static_cast<double>(sdl.FramesDrawn() - drawnBefore);
    state.counters["main_cpu_ms"] = Median(mainMs);
    state.counters["process_cpu_ms"] = Median(processMs);
    state.counters["wall_ms"] = Median(wallMs);
    state.counters["frames_drawn"] = drawn;
    state.counters["drawn_fps"] = drawn * 30 / frames;  // at the game's 30 frames a second
    state.counters["widgets_painted"] = static_cast<double>(sdl.WidgetsPaintedLastFrame());
    state.counters["heap_growth_per_frame"] = (after.heapBytes - before.heapBytes) / frames;
    state.counters["faults_per_frame"] = (after.minorFaults - before.minorFaults) / frames;
    state.counters["resident_mb"] = ResidentMb();
    state.counters["rows_painted_per_frame"] = static_cast<double>(rowsPainted) / frames;
    state.counters["rows_copied_per_frame"] = static_cast<double>(rowsCopied) / frames;
}

// A finger dragging a list down and back up at 12 canvas units a frame.
std::function<void(Game&, int)> Drag(const std::string& list) {
    return [list](Game& game, int frame) {
        Widget* view = game.Scenes().Current()->Root().FindShown(list);
        if (!view) return;
        const int period = kDragPeriod, step = frame % period;
        view->scroll = 12.f * static_cast<float>(step < period / 2 ? step : period - step);
    };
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

ForestController* Forest(Game& game) { return dynamic_cast<ForestController*>(game.Scenes().Current()); }

// A harvest under way with the field full: two minutes of pop-ups stored,
// one harvest played out, the next one started.
void FullField(Game& game) {
    ForestController* forest = Forest(game);
    if (!forest) return;
    for (int i = 0; i < 3; ++i) {
        for (int f = 0; f < 4000 && !game.Scenes().Current()->Root().Child("BtnHarvest").shown; ++f) game.Frame(Game::kFrame);
        forest->BtnHarvest();
        if (i < 2)
            for (int f = 0; f < 4000 && forest->Field().Harvesting(); ++f) game.Frame(Game::kFrame);
    }
}

void KeepHarvesting(Game& game, int) {
    ForestController* forest = Forest(game);
    if (forest && !forest->Field().Harvesting() && game.Scenes().Current()->Root().Child("BtnHarvest").shown)
        forest->BtnHarvest();
}

void StoreHarvestTime(Game& game) { game.Svc().prefs->SetFloat("AdsFoodTime", 120); }

// A finger dragging `list` on the screen `setup` reaches (or `scene`).
BusyScreen Scrolling(const std::string& setup, const std::string& scene, const std::string& list) {
    return {setup, scene, {}, Drag(list), list};
}

using Language = const char*;
void BM_StillQuestSelection32(benchmark::State& s, Language l) {
    MeasureFrames(s, {QuestSelection(), "", {}, {}, "MemberList"}, l);
}
void BM_StillQuestBoard(benchmark::State& s, Language l) { MeasureFrames(s, {QuestBoard(), "", {}, {}, "QuestList"}, l); }
void BM_StillDayEndLog(benchmark::State& s, Language l) { MeasureFrames(s, {DayEndLog(), "", {}, {}, "LogScroll"}, l); }
void BM_StillGuildHome(benchmark::State& s, Language l) { MeasureFrames(s, {GuildHome(), "", {}, {}, ""}, l); }
void BM_GuildHomeWalking(benchmark::State& s, Language l) { MeasureFrames(s, {GuildHome(), "", {}, WalkFigure, "CharaList"}, l); }
void BM_ScrollingDayEndLog(benchmark::State& s, Language l) { MeasureFrames(s, Scrolling(DayEndLog(), "", "LogScroll"), l); }
void BM_ScrollingQuestBoard(benchmark::State& s, Language l) { MeasureFrames(s, Scrolling(QuestBoard(), "", "QuestList"), l); }
void BM_ScrollingQuestSelection32(benchmark::State& s, Language l) {
    MeasureFrames(s, Scrolling(QuestSelection(), "", "MemberList"), l);
}
void BM_ScrollingRoster32(benchmark::State& s, Language l) {
    MeasureFrames(s, Scrolling(Roster32(), "MemberForm", "MemberList"), l);
}
void BM_ScrollingPawnShop86(benchmark::State& s, Language l) {
    MeasureFrames(s, Scrolling(PawnShop86(), "ShopPawnForm", "PawnList"), l);
}
void BM_ScrollingGuildShop10(benchmark::State& s, Language l) {
    MeasureFrames(s, Scrolling(GuildShop10(), "GuildShopForm", "ShopList"), l);
}
void BM_ForestHarvest100(benchmark::State& s, Language l) {
    BusyScreen forest{ForestVisit(), "", {}, KeepHarvesting, ""};
    forest.ready = [](Game& game) {
        StoreHarvestTime(game);
        game.Scenes().Load("ForestForm");
        game.Scenes().ApplyPendingLoad();
        FullField(game);
    };
    MeasureFrames(s, forest, l);
}
// Every screen in both languages (Japanese texts are other glyphs and
// other widths); `--benchmark_filter=/ja` runs one of them.
#define PIGTAIL_FRAMES_BOTH_LANGUAGES(fn)                                                 \
    BENCHMARK_CAPTURE(fn, en, "English")->Unit(benchmark::kMillisecond)->Iterations(300); \
    BENCHMARK_CAPTURE(fn, ja, "Japanese")->Unit(benchmark::kMillisecond)->Iterations(300)
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_StillQuestSelection32);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_StillQuestBoard);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_StillDayEndLog);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_StillGuildHome);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_GuildHomeWalking);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_ScrollingDayEndLog);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_ScrollingQuestBoard);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_ScrollingQuestSelection32);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_ScrollingRoster32);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_ScrollingPawnShop86);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_ScrollingGuildShop10);
PIGTAIL_FRAMES_BOTH_LANGUAGES(BM_ForestHarvest100);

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

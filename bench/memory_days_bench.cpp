// SPDX-License-Identifier: MIT
// The game's memory over a long drawn session, as a player's system counts
// it: the real game (its own process, its window, its renderer) plays 90
// days through the driver, visiting the quest board, ending the day, reading
// a member's battle log and going home again, and prints its resident memory
// and heap at the title and after every day. Reported: the title, days 10,
// 30 and 90, and the growth from day 10 to day 90 (a least-squares slope,
// so one noisy day does not decide it).
#if defined(PIGTAIL_WITH_SDL) && defined(PIGTAIL_GAME_BINARY)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kDays = 90;

std::string Member(int charaNo, int level, int rank, const char* name, int job, int power) {
    const std::string p = std::to_string(power);
    return "{\"charaNo\":" + std::to_string(charaNo) + ",\"level\":" + std::to_string(level) +
           ",\"exp\":8,\"rank\":" + std::to_string(rank) + ",\"name\":\"" + name + "\",\"job\":" + std::to_string(job) +
           ",\"skill1\":0,\"skill2\":0,\"skill3\":0,\"sLv1\":0,\"sLv2\":0,\"sLv3\":0,\"weapon\":5,\"armor\":5,"
           "\"hp\":" +
           p + ",\"atk\":" + p + ",\"def\":" + p + ",\"spd\":3000,\"tensei\":0}";
}

// Driver lines only (no shown texts), so both languages play the same days.
std::string SessionScript(int days) {
    std::string s =
        "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"[Quest]\"\nsave food 1000000\nsave AdsBonusCnt 100\n"
        "save Guild_Member_ID [0,1,2]\nsave Guild_Member_State [0,1,0]\nsave Max_Member 3\n"
        "save MemberData0 " +
        Member(0, 3, 0, "Mia", 0, 40) + "\nsave MemberData1 " + Member(12, 30, 2, "Ann", 1, 90000) + "\nsave MemberData2 " +
        Member(5, 30, 2, "Bo", 2, 90000) +
        "\nwait 1\nmemory\n"
        "tap button_Start\nexpect-scene Guild_Home\nwait 1\n";
    for (int day = 1; day <= days; ++day)
        s += "tap Button2\nexpect-scene QuestForm\nwait 0.5\ntap Button1\nexpect-scene Guild_Home\n"
             "tap BtnEndConf\ntap EndConfPanel/Window/BtnYes\nexpect-scene DayEndForm\nwait 2\n"
             "tap ResultNode01\ntap BtnSelectLog\nwait 0.5\ntap BtnLogClose\ntap BtnSelectClose\n"
             "tap BtnNextPage1\nwait 0.5\ntap BtnNextPage3\nexpect-scene Guild_Home\nwait 1\nmemory\n";
    return s;
}

struct Sample {
    double residentMb = 0, heapMb = 0;
};

// Runs the game on the script in a fresh data folder; one sample per
// `memory` line. Empty (with `error`) when the run failed.
std::vector<Sample> PlaySession(const std::string& language, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("pigtail-memory-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string scriptPath = (folder / "session.txt").string();
    std::ofstream(scriptPath) << SessionScript(kDays);
    std::vector<std::string> args{PIGTAIL_GAME_BINARY,
                                  "--data-dir",
                                  (folder / "save").string(),
                                  "--lang",
                                  language,
                                  "--seed",
                                  "7",
                                  "--now",
                                  "2026-04-01T09:00:00",
                                  "--script",
                                  scriptPath};
    // A real window where there is a display (under Xvfb: the software
    // OpenGL a player without GPU drivers gets); SDL's offscreen one otherwise.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) args.emplace_back("--offscreen");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    int out[2];
    if (pipe(out) != 0) return error = "no pipe", std::vector<Sample>{};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::vector<Sample> samples;
    if (spawned != 0) {
        close(out[0]);
        error = "cannot start " + args[0];
        return samples;
    }
    FILE* lines = fdopen(out[0], "r");
    char line[256];
    while (lines && std::fgets(line, sizeof line, lines)) {
        Sample s;
        if (std::sscanf(line, "memory: resident %lf MB, heap %lf MB", &s.residentMb, &s.heapMb) == 2) samples.push_back(s);
    }
    if (lines) std::fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    fs::remove_all(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || samples.size() != kDays + 1) {
        error = "the session stopped after " + std::to_string(samples.empty() ? 0 : samples.size() - 1) + " days";
        samples.clear();
    }
    return samples;
}

// Megabytes a day, the least-squares slope of `value` over days [from, to].
template <class Value>
double SlopePerDay(const std::vector<Sample>& days, int from, int to, Value value) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int d = from; d <= to; ++d) {
        const double y = value(days[static_cast<std::size_t>(d)]);
        n += 1;
        sx += d;
        sy += y;
        sxx += static_cast<double>(d) * d;
        sxy += d * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void BM_MemoryOverNinetyDays(benchmark::State& state, const char* language) {
    for (auto _ : state) {
        std::string error;
        const std::vector<Sample> days = PlaySession(language, error);
        if (days.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int d : {0, 10, 30, 90}) {
            const std::string at = d == 0 ? "title" : "day" + std::to_string(d);
            state.counters[at + "_mb"] = days[static_cast<std::size_t>(d)].residentMb;
            state.counters[at + "_heap_mb"] = days[static_cast<std::size_t>(d)].heapMb;
        }
        state.counters["kb_per_day_10_to_90"] = 1024 * SlopePerDay(days, 10, kDays, [](const Sample& s) { return s.residentMb; });
        state.counters["heap_kb_per_day_10_to_90"] =
            1024 * SlopePerDay(days, 10, kDays, [](const Sample& s) { return s.heapMb; });
    }
}
BENCHMARK_CAPTURE(BM_MemoryOverNinetyDays, en, "en")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_MemoryOverNinetyDays, ja, "ja")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
#endif

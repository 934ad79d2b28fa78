// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class SimGame;

// `pigtail sim [--days N] [--seed S] [--strategy NAME] [--data-dir DIR]
// [--csv FILE] [--plot FILE.svg]`: a whole game played by a strategy.
struct SimOptions {
    std::int32_t days = 100;  // days the folder should have ended when the run stops
    std::uint64_t seed = 1;
    std::string strategy = "steady";
    std::string dataDir;  // empty: a temporary folder, removed at the end
    std::string csv;
    std::string plot;
};

inline constexpr const char* kSimUsage =
    "usage: pigtail sim [--days N] [--seed S] [--strategy idle|steady|greedy] [--data-dir DIR]\n"
    "                   [--csv FILE] [--plot FILE.svg]\n";

inline constexpr const char* kSimHelp =
    "Plays the game headless with a strategy, one day after another.\n"
    "  --days N        days to have ended in the data folder (default 100)\n"
    "  --seed S        the run's seed (default 1): the same seed plays the same days\n"
    "  --strategy NAME idle, steady (default) or greedy\n"
    "  --data-dir DIR  where the run keeps its save; a run stopped or killed goes on\n"
    "                  from its last whole day (default: a temporary folder)\n"
    "  --csv FILE      one row per day\n"
    "  --plot FILE.svg money, food, average level and bosses beaten over the days\n";

// False with `error` set for an unknown option, a missing or bad value.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

// Plays the run. The day's rows go to "sim_days.csv" in the data folder as
// each day commits (a killed run with the same --data-dir goes on from its
// last whole day); --csv gets a copy of every row, --plot the chart, and the
// summary goes to `out`. Ctrl-C stops after the current day with every file
// complete. Returns 0, 2 for a bad option or folder, 3 when the save cannot
// be written, 130 when stopped by Ctrl-C. `prepare`, if given, sees the game
// before the first day (tests stop runs with it).
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err, const std::function<void(SimGame&)>& prepare = {});

// The command line after "sim".
int SimMain(int argc, char** argv);

inline constexpr const char* kSimDaysFile = "sim_days.csv";

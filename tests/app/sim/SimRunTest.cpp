// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sim/SimCommand.h"
#include "app/sim/SimGame.h"
#include "platform/SqliteStores.h"

namespace fs = std::filesystem;

namespace {

// A run's folder is tied to its seed and strategy, so unrelated runs each need one of their own.
struct TempDir {
    std::string path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "pigtail-simtest-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // With an error code, remove_all reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (fs::path(path) / name).string(); }
};

// A file that cannot be opened reads as empty text, so a missing output shows up in the caller's
// checks.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The CSV without its last column, the day end's wall time.
std::string WithoutTimes(const std::string& csv) {
    std::istringstream in(csv);
    // The header is cut like the rows, and a line without a comma stays whole because rfind then
    // gives npos.
    std::string out, line;
    while (std::getline(in, line)) out += line.substr(0, line.rfind(',')) + "\n";
    return out;
}

// A newline at the end adds no extra line, so a header and 30 rows count as 31.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int PlaySim(const SimOptions& o, const std::function<void(SimGame&)>& prepare = {}) {
    std::ostringstream out, err;
    return RunSim(o, out, err, prepare);
}

// The default strategy and seed let a second call for the same folder resume it; another pair
// would be refused.
SimOptions Options(const std::string& dir, int days, const std::string& strategy = "steady", std::uint64_t seed = 7) {
    SimOptions o;
    o.dataDir = dir;
    o.days = days;
    o.strategy = strategy;
    o.seed = seed;
    return o;
}

// Runs the sim in a child process that is killed (SIGKILL, no clean-up of
// any kind) at `stage` of day `day`.
void RunKilledAt(const SimOptions& o, std::int32_t day, const std::string& stage) {
    // SIGKILL cannot be caught, so raising it in this process would end the whole test program.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PlaySim(o, [day, stage](SimGame& game) {
            // Captured by value because the hook outlives the call that installs it.
            game.onStage = [day, stage](std::int32_t playing, const char* at) {
                if (playing == day && stage == at) raise(SIGKILL);
            };
        });
        // Unlike exit, _exit runs no exit handlers and flushes no stdio buffers copied from the
        // parent.
        _exit(0);  // not reached when the kill came
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A normal exit means that the stage was never reached, and the checks on the folder would
    // then say nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run was not killed";
}

// Opens the save afresh, so it sees only what was committed; -1 stands for a save without a day
// number.
std::int32_t SavedDay(const std::string& dir) {
    SqliteStores stores = OpenSqliteStores(dir);
    return stores.save->GetInt("Total_Day", -1);
}

}  // namespace

TEST(SimRun, SameSeedSameDaysAnotherSeedOtherDays) {
    TempDir a, b, c;
    SimOptions o = Options(a.path, 30);
    o.csv = a / "out.csv";
    ASSERT_EQ(PlaySim(o), 0);
    SimOptions again = Options(b.path, 30);
    again.csv = b / "out.csv";
    ASSERT_EQ(PlaySim(again), 0);
    const std::string first = ReadFile(o.csv);
    ASSERT_EQ(Lines(first).size(), 31u);  // the header and 30 days
    EXPECT_EQ(WithoutTimes(first), WithoutTimes(ReadFile(again.csv)));
    // The folder's own log holds the same days.
    EXPECT_EQ(WithoutTimes(ReadFile(a / kSimDaysFile)), WithoutTimes(first));

    SimOptions other = Options(c.path, 30, "steady", 8);
    other.csv = c / "out.csv";
    ASSERT_EQ(PlaySim(other), 0);
    EXPECT_NE(WithoutTimes(first), WithoutTimes(ReadFile(other.csv)));
}

TEST(SimRun, ThirtyIdleDaysStayWithinTheLimits) {
    TempDir dir;
    SimOptions o = Options(dir.path, 30, "idle");
    o.csv = dir / "idle.csv";
    o.plot = dir / "idle.svg";
    ASSERT_EQ(PlaySim(o), 0);
    const std::vector<std::string> lines = Lines(ReadFile(o.csv));
    ASSERT_EQ(lines.size(), 31u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::optional<SimDayRow> r = FromCsv(lines[i]);
        // FromCsv returns no value for a malformed line, so this has to hold before r is
        // dereferenced.
        ASSERT_TRUE(r) << lines[i];
        EXPECT_EQ(r->day, static_cast<std::int32_t>(i));
        EXPECT_EQ(r->members, 1);  // the guild master alone
        EXPECT_EQ(r->questsOpen, 1);
        EXPECT_EQ(r->bossBeaten, 0);
        EXPECT_TRUE(r->money >= 0 && r->money <= 1'999'999'999);
        EXPECT_TRUE(r->food >= 0 && r->food <= 9'999'999);
        EXPECT_TRUE(r->mana >= 0 && r->mana <= 9'999);
    }
    EXPECT_NE(ReadFile(o.plot).find("</svg>"), std::string::npos);
    EXPECT_EQ(SavedDay(dir.path), 31);
}

// A run killed anywhere in a day resumes from the last whole day and plays
// on exactly as an unbroken run does.
TEST(SimRun, KilledRunResumesWithoutATornDay) {
    TempDir whole;
    SimOptions unbroken = Options(whole.path, 16);
    unbroken.csv = whole / "out.csv";
    ASSERT_EQ(PlaySim(unbroken), 0);
    const std::string expected = WithoutTimes(ReadFile(unbroken.csv));

    struct Case {
        const char* stage;
        std::int32_t savedDay;  // Total_Day in the save after the kill
        std::size_t rowsInLog;  // rows sim_days.csv holds then
    };
    const Case cases[] = {
        {"visits", 12, 11},  // the day's visits are rolled back with it
        {"dayend", 12, 11},  // fought but not committed
        {"commit", 12, 11},
        {"committed", 13, 11},  // committed, its row not written yet: the save keeps it
    };
    for (const Case& c : cases) {
        TempDir dir;
        RunKilledAt(Options(dir.path, 16), 12, c.stage);
        EXPECT_EQ(SavedDay(dir.path), c.savedDay) << c.stage;
        EXPECT_EQ(Lines(ReadFile(dir / kSimDaysFile)).size(), c.rowsInLog + 1) << c.stage;

        SimOptions resumed = Options(dir.path, 16);
        resumed.csv = dir / "out.csv";
        ASSERT_EQ(PlaySim(resumed), 0) << c.stage;
        EXPECT_EQ(WithoutTimes(ReadFile(resumed.csv)), expected) << c.stage;
        EXPECT_EQ(SavedDay(dir.path), 17) << c.stage;
    }
}

TEST(SimRun, InterruptStopsAfterTheCurrentDayWithCompleteFiles) {
    TempDir dir;
    SimOptions o = Options(dir.path, 20);
    o.csv = dir / "out.csv";
    o.plot = dir / "out.svg";
    // The signal reaches the test process, so RunSim must be handling SIGINT by then; its default
    // action would end the program. Raised early in day 5, it must still let that day finish.
    const int rc = PlaySim(o, [](SimGame& game) {
        game.onStage = [](std::int32_t playing, const char* at) {
            if (playing == 5 && std::strcmp(at, "visits") == 0) raise(SIGINT);
        };
    });
    // 128 + 2, the usual shell status for a program ended by SIGINT.
    EXPECT_EQ(rc, 130);
    EXPECT_EQ(Lines(ReadFile(o.csv)).size(), 6u);  // days 1 to 5
    EXPECT_EQ(Lines(ReadFile(dir / kSimDaysFile)).size(), 6u);
    EXPECT_NE(ReadFile(o.plot).find("</svg>"), std::string::npos);
    EXPECT_EQ(SavedDay(dir.path), 6);
    // The same command goes on.
    EXPECT_EQ(PlaySim(o), 0);
    // Days 6 to 20 join the first five below the header; no hook is set this time.
    EXPECT_EQ(Lines(ReadFile(o.csv)).size(), 21u);
}

TEST(SimRun, AFolderOfAnotherRunIsRefused) {
    TempDir dir;
    // Ties the folder to steady and seed 7; changing either one below gives status 2.
    ASSERT_EQ(PlaySim(Options(dir.path, 3, "steady", 7)), 0);
    EXPECT_EQ(PlaySim(Options(dir.path, 6, "steady", 8)), 2);
    EXPECT_EQ(PlaySim(Options(dir.path, 6, "greedy", 7)), 2);
    EXPECT_EQ(SavedDay(dir.path), 4);  // untouched
    // Asking for fewer days than the folder has ended plays none.
    EXPECT_EQ(PlaySim(Options(dir.path, 2, "steady", 7)), 0);
    EXPECT_EQ(SavedDay(dir.path), 4);
}

TEST(SimOptionsLine, ValuesAndRefusals) {
    SimOptions o;
    std::string error;
    ASSERT_TRUE(ParseSimOptions(
        {"--days", "250", "--seed", "42", "--strategy", "greedy", "--data-dir", "d", "--csv", "c.csv", "--plot", "p.svg"}, o,
        error))
        << error;
    EXPECT_EQ(o.days, 250);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.strategy, "greedy");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.csv, "c.csv");
    EXPECT_EQ(o.plot, "p.svg");

    const std::vector<std::vector<std::string>> bad{
        {"--days", "0"},   {"--days", "-5"},       {"--days", "ten"},       {"--days", "1000001"},
        {"--seed", "1.5"}, {"--strategy", "lazy"}, {"--plot", "chart.png"}, {"--plot", "chart"},
        {"--days"},        {"--csv", ""},          {"--speed", "2"},        {"steady"},
    };
    for (const auto& args : bad) {
        SimOptions ignored;
        EXPECT_FALSE(ParseSimOptions(args, ignored, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

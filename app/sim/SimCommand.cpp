// SPDX-License-Identifier: MIT
#include "app/sim/SimCommand.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/sim/SimGame.h"
#include "app/sim/SimReport.h"
#include "platform/SaveFileError.h"

namespace fs = std::filesystem;

namespace {

// A volatile sig_atomic_t is what a signal handler may portably write; the day loop in RunSim
// reads it between days.
volatile std::sig_atomic_t g_stop = 0;
extern "C" void OnInterrupt(int) { g_stop = 1; }

// Ctrl-C asks the run to stop after the day it is in; the handler is the
// previous one again once the run is over.
class InterruptGuard {
public:
    InterruptGuard() {
        // Cleared here so that an interrupt of an earlier run in the same process does not end
        // this one before its first day.
        g_stop = 0;
        struct sigaction sa {};
        sa.sa_handler = OnInterrupt;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &old_);
    }
    ~InterruptGuard() { sigaction(SIGINT, &old_, nullptr); }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    struct sigaction old_ {};
};

// Takes digits alone, so a sign, a space or a decimal point is refused, and so is a text longer
// than the 19 digits of INT64_MAX. `out` is written only on success.
bool ParseNumber(const std::string& text, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    if (text.empty() || text.size() > 19) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Writes `text` to `path` whole or not at all: a Ctrl-C or a kill never
// leaves half a file.
bool WriteWhole(const std::string& path, const std::string& text) {
    // The side file lies in the same folder, so the rename stays within one file system and swaps
    // the files in a single step.
    const std::string part = path + ".part";
    {
        std::ofstream f(part, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f << text;
        // Flushed by hand so that a full disk shows in the stream's state now; the destructor,
        // which closes the file before the rename, could not report it.
        f.flush();
        if (!f) return false;
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    return !ec;
}

// Brings the folder's day log to the days the folder has ended and feeds
// them to `digest`: the file's rows up to the last whole day (a line cut by
// a kill is dropped); a row lost to a kill right after its day committed
// comes from the save, which keeps the last day's row with the day. The
// log is written anew beside the old one and then takes its place. Returns
// the number of rows, or -1 when the log cannot be written.
long ResumeLog(const std::string& file, SimGame& game, SimDigest& digest) {
    const std::string part = file + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << kSimCsvHeader << '\n';
    // Days 1 to `rows` have been written so far, so the next row has to be day rows + 1.
    std::int32_t rows = 0;
    {
        std::ifstream in(file);
        std::string line;
        while (rows < game.DaysDone() && std::getline(in, line)) {
            const std::optional<SimDayRow> row = FromCsv(line);
            if (!row) continue;  // the header, or a line cut by a kill
            // A gap ends the copying: of days 1, 2, 4 the first two are kept. RunSim refuses the
            // folder if the count then falls short.
            if (row->day != rows + 1) break;
            out << line << '\n';
            digest.Add(*row);
            ++rows;
        }
    }
    // The save holds a single row, so it can close a gap of exactly one: with 42 days ended and 41
    // rows read, row 42 comes from there. The day is compared as well, so that a row of another
    // day is not taken for it.
    if (rows + 1 == game.DaysDone()) {
        if (const std::optional<SimDayRow> last = game.LastStoredRow(); last && last->day == game.DaysDone()) {
            out << ToCsv(*last) << '\n';
            digest.Add(*last);
            ++rows;
        }
    }
    // Checked before the rename, so a failed write leaves the old log in place.
    out.flush();
    if (!out) return -1;
    out.close();
    std::error_code ec;
    fs::rename(part, file, ec);
    return ec ? -1 : rows;
}

// An older file at `to` stays as it was when the copy fails, because the new bytes gather under
// the side name first.
bool CopyWhole(const std::string& from, const std::string& to) {
    const std::string part = to + ".part";
    std::error_code ec;
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(part, to, ec);
    return !ec;
}

class ProgressBar {
public:
    ProgressBar(std::ostream& err, std::int32_t from, std::int32_t to) : err_(err), from_(from), to_(to) {}
    void Show(std::int32_t done) {
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - start_).count();
        // Only runs that take a while get a bar, redrawn ten times a second.
        if (elapsed < 1.0 || std::chrono::duration<double>(now - last_).count() < 0.1) return;
        last_ = now;
        shown_ = true;
        const double part = to_ > from_ ? static_cast<double>(done - from_) / (to_ - from_) : 1.0;
        const int filled = static_cast<int>(part * kWidth);
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.resize(kWidth, '.');
        char line[160];
        std::snprintf(line, sizeof line, "\rsim [%s] day %d/%d  %.0f days/s", bar.c_str(), done, to_, (done - from_) / elapsed);
        err_ << line << std::flush;
    }
    void Finish() {
        if (shown_) err_ << "\n";
    }

private:
    static constexpr int kWidth = 40;
    std::ostream& err_;
    std::int32_t from_, to_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool known =
            a == "--days" || a == "--seed" || a == "--strategy" || a == "--data-dir" || a == "--csv" || a == "--plot";
        if (!known) {
            error = "unknown option " + a;
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a + " needs a value";
            return false;
        }
        const std::string& v = args[++i];
        std::int64_t n = 0;
        if (a == "--days") {
            if (!ParseNumber(v, 1, 1'000'000, n)) {
                error = "--days takes a whole number from 1 to 1000000";
                return false;
            }
            o.days = static_cast<std::int32_t>(n);
        } else if (a == "--seed") {
            if (!ParseNumber(v, 0, INT64_MAX, n)) {
                error = "--seed takes a whole number";
                return false;
            }
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--strategy") {
            if (!MakeStrategy(v)) {
                error = "unknown strategy " + v + " (" + StrategyNames() + ")";
                return false;
            }
            o.strategy = v;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--csv") {
            o.csv = v;
        } else {
            if (EndsWith(v, ".png")) {
                error = "this build draws no PNG; give the plot an .svg name";
                return false;
            }
            if (!EndsWith(v, ".svg")) {
                error = "--plot takes a file ending in .svg";
                return false;
            }
            o.plot = v;
        }
    }
    return true;
}

int RunSim(const SimOptions& o, std::ostream& out, std::ostream& err, const std::function<void(SimGame&)>& prepare) {
    // Asked again although ParseSimOptions checks the name, since a caller can fill SimOptions
    // directly.
    const std::unique_ptr<Strategy> strategy = MakeStrategy(o.strategy);
    if (!strategy) {
        err << "pigtail sim: unknown strategy " << o.strategy << "\n";
        return 2;
    }
    std::string dir = o.dataDir;
    bool temporary = false;
    if (dir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "pigtail-sim-XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the X's in `pattern`, which is
        // why it needs a writable buffer.
        if (!mkdtemp(pattern.data())) {
            err << "pigtail sim: cannot make a temporary folder\n";
            return 3;
        }
        dir = pattern;
        temporary = true;
    }
    // Declared before the try block that holds the game, so on every return the stores are closed
    // before the folder is removed.
    struct Cleanup {
        std::string dir;
        bool on;
        ~Cleanup() {
            std::error_code ec;
            if (on) fs::remove_all(dir, ec);
        }
    } cleanup{dir, temporary};

    const std::string daysFile = (fs::path(dir) / kSimDaysFile).string();
    InterruptGuard interrupts;
    SimDigest digest;
    try {
        SimGame game(dir, o.seed, o.strategy, *strategy);
        if (prepare) prepare(game);
        const long logged = ResumeLog(daysFile, game, digest);
        if (logged < 0) {
            err << "pigtail sim: cannot write " << daysFile << "\n";
            return 3;
        }
        // Too few rows means that more was lost than the save's one row could replace. Going on
        // would leave a hole in the log and the chart.
        if (logged != game.DaysDone()) {
            err << "pigtail sim: " << daysFile << " lacks the rows of days the folder has ended\n";
            return 2;
        }
        std::ofstream days(daysFile, std::ios::app);
        ProgressBar progress(err, game.DaysDone(), o.days);
        // A folder that has already ended o.days or more plays nothing here, but still gets its
        // copy, chart and summary.
        while (game.DaysDone() < o.days && !g_stop) {
            const SimDayRow row = game.PlayDay();
            // PlayDay has committed by now. Flushing each row keeps the loss from a kill to the
            // last one, which ResumeLog takes from the save.
            days << ToCsv(row) << '\n' << std::flush;
            digest.Add(row);
            if (game.DaysDone() % 100 == 0) game.KeepSafe();
            progress.Show(game.DaysDone());
        }
        progress.Finish();
        game.KeepSafe();
        // A stream's error state sticks, so one check after the loop covers every row written in
        // it.
        if (!days) {
            err << "pigtail sim: cannot write " << daysFile << "\n";
            return 3;
        }
    } catch (const SimError& e) {
        err << "pigtail sim: " << dir << ": " << e.what() << "\n";
        return 2;
    } catch (const SaveFileError& e) {
        err << "pigtail sim: " << e.what() << "\n";
        return 3;
    }
    // Done after the try block, where `days` has been closed, so the copy sees the complete log.
    if (!o.csv.empty() && !CopyWhole(daysFile, o.csv)) {
        err << "pigtail sim: cannot write " << o.csv << "\n";
        return 3;
    }
    if (!o.plot.empty() &&
        !WriteWhole(o.plot, digest.PlotSvg("pigtail sim: " + o.strategy + ", seed " + std::to_string(o.seed)))) {
        err << "pigtail sim: cannot write " << o.plot << "\n";
        return 3;
    }
    digest.WriteSummary(out, o.strategy);
    // A stopped run has written its files and summary like a finished one; 130 is the shell's
    // usual 128 plus SIGINT's 2.
    if (g_stop) {
        err << "pigtail sim: stopped after day " << digest.Days() << "; the same command with --data-dir "
            << (temporary ? "DIR" : dir) << " goes on from there\n";
        return 130;
    }
    return 0;
}

int SimMain(int argc, char** argv) {
    // Help is looked for in all arguments first, so it is shown even beside an option that would
    // be refused.
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kSimUsage << kSimHelp;
            return 0;
        }
    }
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(std::vector<std::string>(argv, argv + argc), options, error)) {
        std::cerr << "pigtail sim: " << error << "\n" << kSimUsage;
        return 2;
    }
    return RunSim(options, std::cout, std::cerr);
}

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <poll.h>
#include <random>
#include <set>

#include "platform/SqliteSaveStore.h"
#include "tests/platform/ScratchDir.h"

namespace {

// What the saving child tells the parent, only after the call has returned.
struct Report {
    std::int32_t kind;  // kSingle: key "s<round>_<n>" holds n and "counter" >= n; kGroup: group n landed
    std::int32_t n;
};
constexpr std::int32_t kSingle = 1;
constexpr std::int32_t kGroup = 2;
constexpr int kGroupSize = 4;

std::string SingleKey(int round, int n) { return "s" + std::to_string(round) + "_" + std::to_string(n); }
std::string GroupKey(int round, int n, int part) {
    return "g" + std::to_string(round) + "_" + std::to_string(n) + "_" + std::to_string(part);
}

// Runs in the child: saves forever until killed.
[[noreturn]] void SaveUntilKilled(const std::string& path, int round, int reportFd) {
    try {
        SqliteSaveStore store(path);
        for (std::int32_t n = 0;; ++n) {
            if (n % 3 == 2) {
                store.BeginGroup();
                for (int part = 0; part < kGroupSize; ++part) store.SetInt(GroupKey(round, n, part), n);
                store.SetIntList("last_group", {round, n});
                store.EndGroup();
                const Report r{kGroup, n};
                if (write(reportFd, &r, sizeof r) != sizeof r) _exit(3);
            } else {
                store.SetInt(SingleKey(round, n), n);
                store.SetInt("counter", round * 1'000'000 + n);
                const Report r{kSingle, n};
                if (write(reportFd, &r, sizeof r) != sizeof r) _exit(3);
            }
        }
    } catch (...) {
        _exit(2);
    }
}

// Reads whole reports until the deadline (or EOF when there is none).
void Collect(int fd, std::vector<Report>& out, std::string& pending, std::chrono::steady_clock::time_point deadline,
             bool untilEof) {
    char buf[4096];
    while (true) {
        int timeout = -1;
        if (!untilEof) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return;
            timeout = static_cast<int>(left.count());
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeout) <= 0) {
            if (untilEof) continue;
            return;
        }
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got <= 0) return;
        pending.append(buf, static_cast<std::size_t>(got));
        while (pending.size() >= sizeof(Report)) {
            Report r;
            std::memcpy(&r, pending.data(), sizeof r);
            out.push_back(r);
            pending.erase(0, sizeof r);
        }
    }
}

// The child is killed at a random moment while it saves, thirty times over
// the same file. Every save it had reported must be there, every group must
// have landed whole or not at all, and the file must stay sound.
TEST(SqliteDurability, KilledWhileSavingKeepsEveryFinishedSave) {
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite3");
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayMs(0, 40);
    const int kRounds = 30;
    int totalReports = 0;

    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveUntilKilled(path, round, fds[1]);
        }
        close(fds[1]);

        // Wait for the first finished save, then let it run a random while.
        std::vector<Report> reports;
        std::string pending;
        const auto start = std::chrono::steady_clock::now();
        while (reports.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
            Collect(fds[0], reports, pending, std::chrono::steady_clock::now() + std::chrono::milliseconds(5), false);
        Collect(fds[0], reports, pending, std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(rng)), false);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        Collect(fds[0], reports, pending, {}, true);  // reports already in the pipe count too
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself, round " << round;
        ASSERT_FALSE(reports.empty()) << "no save finished in round " << round;
        totalReports += static_cast<int>(reports.size());

        {
            RawSqlite raw(path);
            ASSERT_EQ(raw.Text("PRAGMA integrity_check"), "ok") << "round " << round;
        }
        SqliteSaveStore store(path);
        int lastSingle = -1;
        for (const Report& r : reports) {
            if (r.kind == kSingle) {
                ASSERT_EQ(store.GetInt(SingleKey(round, r.n), -1), r.n) << "lost save, round " << round;
                lastSingle = std::max(lastSingle, r.n);
            } else {
                for (int part = 0; part < kGroupSize; ++part)
                    ASSERT_EQ(store.GetInt(GroupKey(round, r.n, part), -1), r.n) << "lost group, round " << round;
            }
        }
        if (lastSingle >= 0) {
            EXPECT_GE(store.GetInt("counter", -1), round * 1'000'000 + lastSingle);
        }
        // The group the kill may have cut: all of it or none of it.
        const int cut = reports.back().n + 1;
        for (int n : {cut, cut + 1, cut + 2}) {
            if (n % 3 != 2) continue;
            int present = 0;
            for (int part = 0; part < kGroupSize; ++part) present += store.Has(GroupKey(round, n, part));
            EXPECT_TRUE(present == 0 || present == kGroupSize) << present << " of a group landed, round " << round;
            const std::vector<std::int32_t> last = store.GetIntList("last_group", {});
            EXPECT_EQ(present == kGroupSize, last == std::vector<std::int32_t>({round, n}));
        }
    }
    RecordProperty("reports", totalReports);
}

}  // namespace

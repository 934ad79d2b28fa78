// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <poll.h>
#include <random>

#include "platform/SaveBackups.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"
#include "tests/support/KillRounds.h"

namespace {

namespace fs = std::filesystem;

// Day ends on one date replace that date's backup again and again; a kill at
// any moment of it leaves the date's backup whole (the older or the newer).
// The parent watches the folder without pause, so a moment when the date has
// no whole backup does not go by unseen.
TEST(SaveBackupsKill, AKillWhileADateIsBackedUpAgainLeavesThatDatesBackupWhole) {
    ScratchDir dir;
    const std::string backups = dir.File("backups");
    {
        SqliteStores s = OpenSqliteStores(dir.Path());
        for (int n = 0; n < 50; ++n) s.save->SetString("MemberData" + std::to_string(n), std::string(300, 'm'));
        save_backups::BackUp(s.save->Database(), s.prefs->Database(), backups, "2026-12-24");
    }
    std::mt19937 random(24);
    for (int round = 0; round < 30; ++round) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(done[0]);
            SqliteStores s = OpenSqliteStores(dir.Path());
            for (std::int32_t day = 0;; ++day) {
                s.save->SetInt("Total_Day", day);
                save_backups::BackUp(s.save->Database(), s.prefs->Database(), backups, "2026-12-24");
                if (write(done[1], "b", 1) != 1) _exit(2);
            }
        }
        close(done[1]);
        // Once the child is backing up, the kill comes the moment the date's
        // folder is seen without one of its files, else after a few more
        // backups at a random moment.
        char byte;
        ASSERT_EQ(read(done[0], &byte, 1), 1);
        const std::string folder = backups + "/2026-12-24/";
        const int more = std::uniform_int_distribution<int>(1, 4)(random);
        for (int seen = 0; seen < more;) {
            if (!fs::exists(folder + "save.sqlite3") || !fs::exists(folder + "preferences.sqlite3")) break;
            pollfd p{done[0], POLLIN, 0};
            if (poll(&p, 1, 0) == 1 && read(done[0], &byte, 1) == 1) ++seen;
        }
        close(done[0]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(save_backups::IsGood(backups + "/2026-12-24")) << "round " << round;
        // Nothing half made is left beside the dated folders either.
        std::vector<std::string> entries;
        for (const auto& e : fs::directory_iterator(backups)) entries.push_back(e.path().filename().string());
        if (entries.size() > 1) {
            // A kill during the copy leaves its .part; the next backup clears it.
            SqliteStores s = OpenSqliteStores(dir.Path());
            save_backups::BackUp(s.save->Database(), s.prefs->Database(), backups, "2026-12-24");
            entries.clear();
            for (const auto& e : fs::directory_iterator(backups)) entries.push_back(e.path().filename().string());
        }
        EXPECT_EQ(entries, std::vector<std::string>{"2026-12-24"}) << "round " << round;
    }
}

}  // namespace

namespace {

// Nine dated backups, of which the thinning drops one (2026-12-17: neither
// among the 7 newest nor the first of its week).
void NineBackups(const std::string& backups) {
    ScratchDir source;
    SqliteStores s = OpenSqliteStores(source.Path());
    for (int n = 0; n < 20; ++n) s.save->SetString("MemberData" + std::to_string(n), std::string(300, 'm'));
    for (int day = 16; day <= 24; ++day)
        save_backups::CopyInto(s.save->Database(), s.prefs->Database(), backups + "/2026-12-" + std::to_string(day));
}

// The dated folders a restore would offer, each whole or not.
KillRounds::Snapshot DatedFolders(const std::string& backups) {
    KillRounds::Snapshot seen;
    for (const std::string& date : save_backups::Dates(backups))
        seen[date] = save_backups::IsGood(backups + "/" + date) ? "whole" : "half deleted";
    return seen;
}

long Prune(const std::string& backups, long killAt) {
    long steps = 0;
    save_backups::Prune(backups, [&] {
        if (++steps == killAt) raise(SIGKILL);
    });
    return steps;
}

TEST(SaveBackupsKill, AKillWhileOldBackupsAreDroppedLeavesEachWholeOrGone) {
    const KillRounds::Outcome outcome = KillRounds{NineBackups, Prune, DatedFolders}.Check("thinning");
    EXPECT_GE(outcome.writes, 3);      // the rename, then each file and the folder
    EXPECT_EQ(outcome.keptBefore, 1);  // only a kill before the rename keeps it
}

}  // namespace

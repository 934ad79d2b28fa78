// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/SqliteSaveStore.h"
#include "quests/dayend/DayEndRun.h"
#include "state/MemberData.h"
#include "tests/platform/ScratchDir.h"

namespace {

// A player who backs up by copying save.sqlite3 alone, right after a day end
// and a kill, has the whole day in that one file.
TEST(DayEndSaveFile, AfterTheDayEndTheSaveFileAloneHoldsTheDay) {
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite3");
    {
        // The block closes this store before the fork, as an SQLite connection must not be carried
        // into a child process.
        SqliteSaveStore store(path);
        DataStorage d(store);
        d.Load("English");
        d.eventName = "";
        d.money = 1234;
        d.SaveAll({"eventName", "money"});
    }
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        try {
            SqliteSaveStore store(path);
            DataStorage d(store);
            d.Load("English");
            SeededRandom random(5);
            DayEndRun run(d, random);
            run.RunAll();
            kill(getpid(), SIGKILL);  // the store still open: nothing is folded in on the way out
        } catch (...) {
        }
        // Reached when the run throws: a plain exit fails the SIGKILL check below, and _exit keeps
        // the child out of the remaining tests.
        _exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::filesystem::create_directory(dir.File("copy"));
    WriteBytes(dir.File("copy/save.sqlite3"), ReadBytes(path));
    SqliteSaveStore copy(dir.File("copy/save.sqlite3"));
    // The -1 defaults expose a key missing from the copy.
    EXPECT_EQ(copy.GetInt("Total_Day", -1), 2);
    EXPECT_EQ(copy.GetInt("AdsBonusCnt", -1), 9);
    EXPECT_EQ(copy.GetInt("money", -1), 1234);
}

TEST(DayEndSaveFile, ClosingTheStoreLeavesNoLogBehind) {
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite3");
    {
        SqliteSaveStore store(path);
        store.SetInt("money", 77);
        store.SetString("eventName", "Quest01");
    }
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    std::filesystem::create_directory(dir.File("copy"));
    WriteBytes(dir.File("copy/save.sqlite3"), ReadBytes(path));
    SqliteSaveStore copy(dir.File("copy/save.sqlite3"));
    EXPECT_EQ(copy.GetInt("money", -1), 77);
    EXPECT_EQ(copy.GetString("eventName", ""), "Quest01");
}

}  // namespace

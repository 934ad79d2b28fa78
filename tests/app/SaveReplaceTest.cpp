// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/SaveCommands.h"
#include "platform/SqliteStores.h"
#include "state/MemberData.h"
#include "tests/platform/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

int Act(SaveAction action, const std::string& file, const std::string& dir) {
    std::ostringstream out, err;
    return RunSaveAction(action, file, dir, out, err);
}

void PlantMoney(const std::string& dir, std::int32_t money) {
    SqliteStores s = OpenSqliteStores(dir);
    s.save->SetInt("money", money);
}

// The money of every save kept in `dir`/backups by an import or a restore.
std::multiset<std::string> KeptMoney(const std::string& dir) {
    std::multiset<std::string> money;
    for (const auto& e : fs::directory_iterator(dir + "/backups")) {
        RawSqlite kept(e.path().string() + "/save.sqlite3");
        money.insert(kept.Text("SELECT value FROM save_values WHERE key='money'"));
    }
    return money;
}

TEST(SaveReplace, ImportsInTheSameSecondEachKeepTheSaveTheyReplace) {
    ScratchDir scratch;
    const std::string to = scratch.File("to");
    PlantMoney(scratch.File("a"), 500);
    PlantMoney(scratch.File("b"), 600);
    PlantMoney(to, 9);
    ASSERT_EQ(Act(SaveAction::Export, scratch.File("a.pigtail"), scratch.File("a")), 0);
    ASSERT_EQ(Act(SaveAction::Export, scratch.File("b.pigtail"), scratch.File("b")), 0);
    ASSERT_EQ(Act(SaveAction::Import, scratch.File("a.pigtail"), to), 0);
    ASSERT_EQ(Act(SaveAction::Import, scratch.File("b.pigtail"), to), 0);
    ASSERT_EQ(Act(SaveAction::Import, scratch.File("a.pigtail"), to), 0);
    EXPECT_EQ(OpenSqliteStores(to).save->GetInt("money", 0), 500);
    // The guild's own save (9) is never thrown away by a later import.
    EXPECT_EQ(KeptMoney(to), (std::multiset<std::string>{"9", "500", "600"}));
}

// A guild of `members` members whose every stored value says `mark`.
void PlantGuild(const std::string& dir, std::int32_t mark, int members) {
    SqliteStores s = OpenSqliteStores(dir);
    SaveGroup group(*s.save);
    s.save->SetInt("money", mark);
    for (int n = 0; n < members; ++n) {
        MemberData m;
        m.name = "M" + std::to_string(mark) + "-" + std::string(200, 'a' + n % 26);
        SaveMember(*s.save, n, m);
    }
    s.prefs->SetInt("PantryFood", mark);
    s.prefs->Save();
}

// What the stores of `dir` hold, as one line: money, pantry, members.
std::string StateOf(const std::string& dir) {
    SqliteStores s = OpenSqliteStores(dir);
    int members = 0;
    while (s.save->Has("MemberData" + std::to_string(members))) ++members;
    return std::to_string(s.save->GetInt("money", -1)) + " " + std::to_string(s.prefs->GetInt("PantryFood", -1)) + " " +
           std::to_string(members);
}

TEST(SaveReplace, AnImportKilledAtAnyMomentLeavesTheOldSaveOrTheNewOneNeverAMix) {
    ScratchDir scratch;
    const std::string file = scratch.File("carried.pigtail");
    PlantGuild(scratch.File("from"), 500, 300);
    ASSERT_EQ(Act(SaveAction::Export, file, scratch.File("from")), 0);

    // The kill comes that many microseconds after the import began writing
    // the preferences (their log is no longer empty), i.e. somewhere in the
    // replacing of the two stores.
    const int kDelays[] = {0, 50, 100, 200, 400, 800, 1600, 3200, 6400, 12800};
    int round = 0;
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (int delay : kDelays) {
            const std::string dir = scratch.File("round" + std::to_string(round++));
            PlantGuild(dir, 9, 40);
            const std::string log = dir + "/preferences.sqlite3-wal";
            const pid_t child = fork();
            if (child == 0) _exit(Act(SaveAction::Import, file, dir));
            std::error_code ec;
            while (waitpid(child, nullptr, WNOHANG) == 0 && !(fs::exists(log, ec) && fs::file_size(log, ec) > 0)) {
            }
            usleep(static_cast<useconds_t>(delay));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            const std::string state = StateOf(dir);
            EXPECT_TRUE(state == "9 9 40" || state == "500 500 300") << "killed " << delay << " us in: " << state;
            // Whatever the kill left, the import done again lands whole.
            ASSERT_EQ(Act(SaveAction::Import, file, dir), 0);
            EXPECT_EQ(StateOf(dir), "500 500 300");
        }
    }
}

TEST(SaveReplace, AnImportStoppedByAFullDiskChangesNothingNowOrAtTheNextStart) {
    ScratchDir scratch;
    const std::string file = scratch.File("carried.pigtail"), dir = scratch.File("to");
    {
        SqliteStores s = OpenSqliteStores(scratch.File("from"));
        s.save->SetInt("money", 500);
        // A big preference, so that its store's log outgrows the file that
        // holds the rows waiting to be put in: the disk fills at the
        // preferences, after that file was written.
        s.prefs->SetString("pawnCheckList", std::string(4 << 20, '1'));
        s.prefs->SetInt("PantryFood", 500);
        s.prefs->Save();
    }
    ASSERT_EQ(Act(SaveAction::Export, file, scratch.File("from")), 0);
    PlantGuild(dir, 9, 4);
    const pid_t child = fork();
    if (child == 0) {
        // A disk with room for one more file the size of the export.
        signal(SIGXFSZ, SIG_IGN);
        const rlim_t room = static_cast<rlim_t>(fs::file_size(file)) + 8192;
        const rlimit limit{room, room};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(Act(SaveAction::Import, file, dir));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(StateOf(dir), "9 9 4");
    // The next start (with room again) still has the guild's own save.
    EXPECT_EQ(StateOf(dir), "9 9 4");
    EXPECT_FALSE(fs::exists(dir + "/" + kPendingReplaceName));
}

}  // namespace

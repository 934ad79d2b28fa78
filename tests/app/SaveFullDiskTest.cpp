// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/SaveCommands.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveFullDisk, AnExportOntoAFullDiskSaysSoAndLeavesNoFileBehind) {
    ScratchDir scratch;
    const std::string dir = scratch.File("game"), file = scratch.File("carried.pigtail");
    {
        SqliteStores s = OpenSqliteStores(dir);
        // 40 records of 500 bytes are 20,000 bytes, well over the 8192 allowed below.
        for (int n = 0; n < 40; ++n) s.save->SetString("MemberData" + std::to_string(n), std::string(500, 'm'));
    }
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        // A disk with room for 8 KB more in any one file.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::ostringstream out, err;
        const int rc = RunSaveAction(SaveAction::Export, file, dir, out, err);
        const std::string text = err.str();
        if (write(report[1], text.data(), text.size()) < 0) _exit(9);
        // _exit skips destructors, so the child does not clean up the scratch folder its parent
        // still uses.
        _exit(rc);
    }
    // Without this the read loop would never see the end of the pipe. Reading before waitpid also
    // keeps a long message from blocking the child.
    close(report[1]);
    std::string err;
    char buf[512];
    for (ssize_t got; (got = read(report[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_NE(err.find("Check that the disk has free space"), std::string::npos) << err;
    EXPECT_NE(err.find("ディスクの空き容量"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file + ".part"));
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/platform/ScratchDir.h"

namespace {

// The game started as a player would (no --headless, no --offscreen) on a
// machine without a display: it says so and stops with status 4 instead of
// running unseen.
TEST(NoDisplay, StartSaysSoAndExitsFour) {
    ScratchDir scratch;
    const std::string dir = scratch.File("game");
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(report[1], 2);
        close(report[0]);
        close(report[1]);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(PIGTAIL_BINARY, PIGTAIL_BINARY, "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(99);
    }
    close(report[1]);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    std::string err;
    char buf[512];
    for (ssize_t got; (got = read(report[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<std::size_t>(got));
    close(report[0]);
    ASSERT_TRUE(ended) << "still running after 10 s without a display";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4) << err;
    EXPECT_NE(err.find("display"), std::string::npos) << err;
}

}  // namespace

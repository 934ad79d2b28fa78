// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

#include "tests/platform/ScratchDir.h"

// Runs an action on a fresh save once to count its writes, then once per
// write in a forked child that is killed just before that write (as a
// player's swipe would), and expects every killed save to hold either the
// state before the action or the state after it, never a mix. A save left as
// it was before is then given the action again, as a player would after the
// restart, and must come out exactly as the uncut action left it: nothing
// paid twice, nothing given back.
struct KillRounds {
    using Snapshot = std::map<std::string, std::string>;
    std::function<void(const std::string& path)> prepare;
    // Runs the action on the file, killing before the `killAt`th write (0: never); returns the writes.
    std::function<long(const std::string& path, long killAt)> run;
    std::function<Snapshot(const std::string& path)> take;

    struct Outcome {
        long writes = 0;      // the action's writes, each cut once
        long keptBefore = 0;  // kills that left the state before the action
    };

    Outcome Check(const std::string& name) const {
        Outcome outcome;
        ScratchDir dir;
        const std::string reference = dir.File(name + "-reference");
        prepare(reference);
        const Snapshot before = take(reference);
        const long writes = run(reference, 0);
        outcome.writes = writes;
        const Snapshot after = take(reference);
        EXPECT_NE(before, after) << name << " changed nothing";
        EXPECT_GE(writes, 2) << name << " has no two writes to cut between";
        if (before == after || writes < 2) return outcome;
        for (long killAt = 1; killAt <= writes; ++killAt) {
            const std::string path = dir.File(name + "-" + std::to_string(killAt));
            prepare(path);
            const pid_t pid = fork();
            EXPECT_GE(pid, 0);
            if (pid < 0) return outcome;
            if (pid == 0) {
                try {
                    run(path, killAt);
                } catch (...) {
                    _exit(2);
                }
                _exit(0);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write " << killAt << " was never reached";
            if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) return outcome;
            const Snapshot got = take(path);
            EXPECT_TRUE(got == before || got == after) << name << ": half saved after a kill at write " << killAt;
            if (got != before) continue;
            ++outcome.keptBefore;
            run(path, 0);
            EXPECT_TRUE(take(path) == after)
                << name << ": done again after a kill at write " << killAt << ", it did not come out as done once";
        }
        return outcome;
    }
};

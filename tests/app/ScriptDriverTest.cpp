// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/StoredTimestamp.h"
#include "tests/support/TestGame.h"

namespace {

int RunScript(TestGame& t, const std::string& script) {
    std::istringstream in(script);
    return t.driver.Run(in);
}

TEST(ScriptDriver, ReportsTheFailingLine) {
    struct Case {
        const char* script;
        // Without the final newline, which the loop adds before it compares the whole error
        // stream; a second message would therefore fail the case. Blank and comment lines count
        // too: the first script's tap is its fourth line.
        const char* error;
    } cases[] = {
        {"wait 0.5\n# comment\n\ntap NoSuchButton\n", "line 4: no shown widget 'NoSuchButton'"},
        {"tap button_Start\n", "line 1: no shown widget 'button_Start'"},  // hidden while loading
        {"wait 0.5\nexpect Nothing like this\n", "line 2: no shown text contains \"Nothing like this\""},
        {"frobnicate\n", "line 1: unknown command 'frobnicate'"},
        {"wait soon\n", "line 1: usage: wait SECONDS"},
        {"expect-scene Guild_Home\n", "line 1: scene is MainTitle, not Guild_Home"},
        {"clock +1e30h\n", "line 1: clock +1e30h leaves the years 1 to 9999"},
        {"clock -20000000h\n", "line 1: clock -20000000h leaves the years 1 to 9999"},
        {"wait 0.5\nhold button_Start 100000\n", "line 2: usage: hold PATH SECONDS"},
        {"save money 99999999999\n", "line 1: 99999999999 does not fit an int32 value (quote it for text)"},
    };
    for (auto& c : cases) {
        TestGame t;
        t.game.Start();
        EXPECT_EQ(RunScript(t, c.script), 1) << c.script;
        EXPECT_EQ(t.err.str(), std::string(c.error) + "\n") << c.script;
    }
}

TEST(ScriptDriver, DisabledButtonIsAFailure) {
    TestGame t;
    t.Data().eventName = "";
    t.Open("SystemForm");
    // The short name is enough to find the widget, while the message gives the longer path.
    EXPECT_EQ(RunScript(t, "tap Button5\n"), 1);
    EXPECT_EQ(t.err.str(), "line 1: 'BtnPanel/Button5' is disabled\n");
}

TEST(ScriptDriver, DumpListsShownTextsWithEscapedNewlines) {
    TestGame t;
    t.game.Start();
    ASSERT_EQ(RunScript(t,
                        "wait 0.5\ntap BtnRestore\ntap BtnRestore\ntap BtnRestore\ntap BtnRestore\n"
                        "tap BtnRestore\ndump\nscene\n"),
              0)
        << t.err.str();
    std::string out = t.out.str();
    EXPECT_NE(out.find("RestorePanel/Window/MsgText: Do you want to initialize\\nthe setting value?\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("scene: MainTitle\n"), std::string::npos);
}

// The game's memory as the system counts it, one line a run can log day by day.
TEST(ScriptDriver, MemoryPrintsResidentAndHeap) {
    TestGame t;
    t.game.Start();
    ASSERT_EQ(RunScript(t, "memory\n"), 0) << t.err.str();
    const std::string out = t.out.str();
    double resident = 0, heap = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), "memory: resident %lf MB, heap %lf MB\n", &resident, &heap), 2) << out;
    EXPECT_GT(resident, heap) << out;  // the heap is part of what is resident
#ifndef __SANITIZE_ADDRESS__           // AddressSanitizer's allocator keeps its own books, which the C library does not see
    EXPECT_GT(heap, 0) << out;
#endif
}

TEST(ScriptDriver, ClockMovesByMinutesSecondsAndHours) {
    TestGame t;
    t.game.Start();
    std::int64_t start = t.clock.NowTicks();
    ASSERT_EQ(RunScript(t, "clock +15\nclock -30s\nclock +2h\n"), 0) << t.err.str();
    // A bare number counts as minutes: 900 - 30 + 7200 = 8070 seconds. The match is exact, so
    // these commands may add no frame time of their own.
    EXPECT_EQ(t.clock.NowTicks() - start, (15 * 60 - 30 + 7200) * ticks::kPerSecond);
}

TEST(ScriptDriver, WaitMovesTheWallClockWithFrameTime) {
    TestGame t;
    t.game.Start();
    std::int64_t start = t.clock.NowTicks();
    ASSERT_EQ(RunScript(t, "wait 3\n"), 0);
    // Time passes in whole frames, so the sum may miss 3 seconds slightly.
    EXPECT_NEAR(static_cast<double>(t.clock.NowTicks() - start) / ticks::kPerSecond, 3.0, 0.05);
}

TEST(ScriptDriver, SaveWritesTheStoreAndReloadsTheState) {
    TestGame t;
    t.game.Start();
    ASSERT_EQ(RunScript(t,
                        "save money 1500\nsave eventName \"\"\nsave Guild_Member_State [0, 3]\n"
                        "save SoundVolume 0.5\n"),
              0)
        << t.err.str();
    EXPECT_EQ(t.Data().money, 1500);
    EXPECT_EQ(t.Data().eventName, "");
    EXPECT_EQ(t.Data().Guild_Member_State, (std::vector<std::int32_t>{0, 3}));
    EXPECT_FLOAT_EQ(t.Data().sound_volume, 0.5f);
}

TEST(ScriptDriver, QuitStopsTheScript) {
    TestGame t;
    t.game.Start();
    // The second line would give status 1 if it were reached.
    EXPECT_EQ(RunScript(t, "quit\ntap NoSuchButton\n"), 0);
}

}  // namespace

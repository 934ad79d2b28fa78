// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "app/AboutText.h"

namespace {

struct GameRun {
    int status;
    std::string out;
};

GameRun RunGame(const std::string& args) {
    const std::string command = std::string(PIGTAIL_BINARY) + " " + args;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(VersionAndHelp, VersionNamesGameSaveFormatCopyrightAndLicences) {
    const GameRun run = RunGame("--version");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("pigtail (Pig's Tail Guild) 0.9.0\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nsave format 1.0.7\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nCopyright (C) 2026-2027 The Pig's Tail Guild developers\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nLicense MIT"), std::string::npos);
    EXPECT_NE(run.out.find("CC BY 4.0 and CC BY 3.0"), std::string::npos);
}

TEST(VersionAndHelp, HelpEndsWithWhereToReportBugs) {
    const GameRun run = RunGame("--help");
    ASSERT_EQ(run.status, 0);
    const std::size_t at = run.out.rfind("\nReport bugs to: <http");
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\n', at + 1), run.out.size() - 1) << "the bug line is the last";
}

TEST(VersionAndHelp, AFullDeviceIsAFailureNotASilentSuccess) {
    for (const char* option : {"--help", "--version"}) {
        const GameRun run = RunGame(std::string(option) + " > /dev/full 2>/dev/null");
        EXPECT_NE(run.status, 0) << option;
        EXPECT_NE(run.status, -1) << option;
    }
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(WriteAll(full, std::string(100, 'x')));
    std::fclose(full);
    std::FILE* null = std::fopen("/dev/null", "w");
    ASSERT_NE(null, nullptr);
    EXPECT_TRUE(WriteAll(null, "fine\n"));
    std::fclose(null);
}

}  // namespace

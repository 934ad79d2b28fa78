// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/DesktopDevice.h"
#include "tests/platform/ScratchDir.h"

namespace {

// A stand-in xdg-open ending with `status`, first on the PATH.
std::string FakeOpener(ScratchDir& scratch, int status) {
    const std::string dir = scratch.File("bin" + std::to_string(status));
    std::filesystem::create_directories(dir);
    const std::string tool = dir + "/xdg-open";
    std::ofstream(tool) << "#!/bin/sh\nexit " << status << "\n";
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    return dir;
}

std::vector<std::string> WaitForReport(DesktopDevice& device) {
    for (int i = 0; i < 200; ++i) {
        std::vector<std::string> unopened = device.TakeUnopenedUrls();
        if (!unopened.empty()) return unopened;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

// The opener is reaped once it ends; a failed one reports its page once.
TEST(DesktopDevice, AFailedOpenerIsReapedAndReportsItsPage) {
    ScratchDir scratch;
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    for (int status : {3, 0}) {
        setenv("PATH", (FakeOpener(scratch, status) + ":" + saved).c_str(), 1);
        DesktopDevice device("English");
        device.OpenUrl("https://pigtail-guild.example/privacy/en.html");
        std::vector<std::string> report = WaitForReport(device);
        if (status == 0) {
            EXPECT_TRUE(report.empty());
        } else {
            ASSERT_EQ(report.size(), 1u);
            EXPECT_EQ(report[0], "https://pigtail-guild.example/privacy/en.html");
            EXPECT_TRUE(device.TakeUnopenedUrls().empty()) << "reported once";
        }
        // No finished child is left behind.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        device.TakeUnopenedUrls();
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is still unreaped (status " << status << ")";
    }
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace

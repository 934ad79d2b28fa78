// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

#include "platform/Device.h"

// The device as seen from a desktop: the language is fixed at start-up,
// quitting sets a flag the main loop reads, pages open in the user's browser.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(std::string language) : language_(std::move(language)) {}
    ~DesktopDevice() override;
    std::string LanguageName() const override { return language_; }
    bool IsPhone() const override { return false; }
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    void OpenUrl(const std::string& url) override;
    // Reaps the openers that have finished; one that failed reports its page.
    std::vector<std::string> TakeUnopenedUrls() override;
    void SetFrameRate(int fps) override { frameRate_ = fps; }
    int FrameRate() const { return frameRate_; }

private:
    struct Opener {
        int pid;
        std::string url;
    };
    void Reap();
    std::string language_;
    std::vector<Opener> openers_;
    std::vector<std::string> unopened_;
    bool quit_ = false;
    int frameRate_ = 30;
};

// The language name from the environment's locale (LC_ALL, LC_MESSAGES, LANG).
std::string LanguageFromEnvironment();

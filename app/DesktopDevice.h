#pragma once
#include "platform/Device.h"

// The device as seen from a desktop: the language is fixed at start-up,
// quitting sets a flag the main loop reads, pages open in the user's browser.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(std::string language) : language_(std::move(language)) {}
    std::string LanguageName() const override { return language_; }
    bool IsPhone() const override { return false; }
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    void OpenUrl(const std::string& url) override;
    void SetFrameRate(int fps) override { frameRate_ = fps; }
    int FrameRate() const { return frameRate_; }

private:
    std::string language_;
    bool quit_ = false;
    int frameRate_ = 30;
};

// The language name from the environment's locale (LC_ALL, LC_MESSAGES, LANG).
std::string LanguageFromEnvironment();

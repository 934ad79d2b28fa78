#pragma once
#include <string>
#include <vector>

// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;
    virtual std::string LanguageName() const = 0;  // "Japanese" selects Japanese texts
    virtual bool IsPhone() const = 0;              // the phone platform is running
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetFrameRate(int fps) = 0;
};

class FixedDevice final : public Device {
public:
    explicit FixedDevice(std::string language = "English") : language_(std::move(language)) {}
    std::string LanguageName() const override { return language_; }
    bool IsPhone() const override { return false; }
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetFrameRate(int fps) override { frameRate = fps; }
    bool quitRequested = false;
    int frameRate = 0;
    std::vector<std::string> openedUrls;

private:
    std::string language_;
};

// "Japanese" for a locale such as ja_JP.UTF-8, else "English".
std::string LanguageFromLocale(const std::string& locale);

// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Why a save file the player chose was not taken, in both languages.
struct SaveLoadRefusal {
    std::string en;
    std::string ja;
};

// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;
    virtual std::string LanguageName() const = 0;  // "Japanese" selects Japanese texts
    virtual bool IsPhone() const = 0;              // the phone platform is running
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // The pages asked for that could not be opened (no browser), each
    // reported once, oldest first. Polled by the screen that opened them.
    virtual std::vector<std::string> TakeUnopenedUrls() { return {}; }
    virtual void SetFrameRate(int fps) = 0;
    // Save files the player carries in and out by hand: the web page offers
    // the save as a download and takes one from a file picker (a desktop
    // has --export and --import instead). A file that passes the checks
    // replaces the save and the game starts again on it.
    virtual bool CarriesSaveFiles() const { return false; }
    virtual void DownloadSave() {}
    virtual void ChooseSaveToLoad() {}
    // Why the last chosen file was not taken, told once; polled by the
    // screen that asked.
    virtual std::optional<SaveLoadRefusal> TakeSaveRefusal() { return std::nullopt; }
};

class FixedDevice final : public Device {
public:
    explicit FixedDevice(std::string language = "English") : language_(std::move(language)) {}
    std::string LanguageName() const override { return language_; }
    bool IsPhone() const override { return false; }
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    void OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        if (noBrowser) unopened_.push_back(url);
    }
    std::vector<std::string> TakeUnopenedUrls() override { return std::exchange(unopened_, {}); }
    void SetFrameRate(int fps) override { frameRate = fps; }
    bool CarriesSaveFiles() const override { return carriesSaveFiles; }
    void DownloadSave() override { ++downloads; }
    void ChooseSaveToLoad() override { ++loadsChosen; }
    std::optional<SaveLoadRefusal> TakeSaveRefusal() override { return std::exchange(refusal, std::nullopt); }
    bool carriesSaveFiles = false;
    int downloads = 0;
    int loadsChosen = 0;
    std::optional<SaveLoadRefusal> refusal;  // the next file chosen is refused so
    bool quitRequested = false;
    int frameRate = 0;
    std::vector<std::string> openedUrls;
    bool noBrowser = false;  // every page fails to open

private:
    std::string language_;
    std::vector<std::string> unopened_;
};

// "Japanese" for a locale such as ja_JP.UTF-8, else "English".
std::string LanguageFromLocale(const std::string& locale);

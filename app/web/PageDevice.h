// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DesktopDevice.h"

// The device in a web page: the desktop's (language, pages opened in a new
// tab), and the save carried by hand. The page writes the download, since it
// holds the stores; the file picker's answer comes back through the page,
// which either refuses the file here or starts the game again on it.
class PageDevice final : public Device {
public:
    PageDevice(std::string language, std::function<void()> download)
        : desktop_(std::move(language)), download_(std::move(download)) {}
    std::string LanguageName() const override { return desktop_.LanguageName(); }
    bool IsPhone() const override { return false; }
    void Quit() override { desktop_.Quit(); }
    bool QuitRequested() const override { return desktop_.QuitRequested(); }
    void OpenUrl(const std::string& url) override { desktop_.OpenUrl(url); }
    std::vector<std::string> TakeUnopenedUrls() override { return desktop_.TakeUnopenedUrls(); }
    void SetFrameRate(int fps) override { desktop_.SetFrameRate(fps); }

    bool CarriesSaveFiles() const override { return true; }
    void DownloadSave() override { download_(); }
    void ChooseSaveToLoad() override;  // the page's file picker
    std::optional<SaveLoadRefusal> TakeSaveRefusal() override { return std::exchange(refusal_, std::nullopt); }
    void Refuse(SaveLoadRefusal why) { refusal_ = std::move(why); }

private:
    DesktopDevice desktop_;
    std::function<void()> download_;
    std::optional<SaveLoadRefusal> refusal_;
};

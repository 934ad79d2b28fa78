// SPDX-License-Identifier: MIT
#pragma once
#include <optional>

#include "kit/Dialogs.h"
#include "kit/ScreenFrame.h"
#include "kit/StandardScreen.h"

// The first scene: loads the game state, then offers Start. Carries the
// hidden reset of timers and settings behind five taps.
class MainTitle final : public StandardScreen {
public:
    explicit MainTitle(Context& ctx);

    void BtnStart();
    void BtnRestoreConf();
    void BtnRestoreAccept();
    void BtnRestoreClose();
    void BtnPrivacyPolicy();
    void BtnUrlClose();
    void Update(float dt) override;

    int RestoreCount() const { return restoreCnt_; }

    static constexpr const char* kPrivacyUrlJa = "https://pigtail-guild.example/privacy/ja.html";
    static constexpr const char* kPrivacyUrlEn = "https://pigtail-guild.example/privacy/en.html";

protected:
    void OnOpening() override;
    void BuildContent() override;
    void OnOpened() override;

private:
    // What the title holds of its widgets, set once in BuildContent.
    struct Widgets {
        Widget& titleImage;
        Widget& loading;
        Widget& startImage;
        Widget& start;
        Widget& restore;  // the hidden reset's corner
        layout::ModalWindow url;
        Widget& urlText;
        kit::ConfirmDialog restorePanel;
    };
    Task WaitForState();
    std::optional<Widgets> ui_;
    int restoreCnt_ = 4;
};

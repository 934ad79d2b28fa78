// SPDX-License-Identifier: MIT
#pragma once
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
    Task WaitForState();
    int restoreCnt_ = 4;
};

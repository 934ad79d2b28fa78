#pragma once
#include "platform/Screen.h"
#include "kit/ButtonController.h"
#include "state/Context.h"

// The first scene: loads the game state, then offers Start. Carries the
// hidden reset of timers and settings behind five taps.
class MainTitle final : public Screen {
public:
    explicit MainTitle(Context& ctx);
    void Open() override;

    void BtnStart();
    void BtnRestoreConf();
    void BtnRestoreAccept();
    void BtnRestoreClose();
    void BtnPrivacyPolicy();

    int RestoreCount() const { return restoreCnt_; }

    static constexpr const char* kPrivacyUrlJa = "https://pigtail-guild.example/privacy/ja.html";
    static constexpr const char* kPrivacyUrlEn = "https://pigtail-guild.example/privacy/en.html";

private:
    void BuildLayout();
    Task WaitForState();
    Context& ctx_;
    ButtonController shell_;
    int restoreCnt_ = 4;
};

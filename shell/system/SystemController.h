// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/PlaceScreen.h"
#include "shell/system/SystemSettings.h"
#include "state/Context.h"

// The system screen "SystemForm": the volume in six steps (applied at
// once), whether ending the day asks first, the language of the texts, and
// quitting the game. Every change is saved the moment it is made.
class SystemController final : public PlaceScreen {
public:
    explicit SystemController(Context& ctx);

    void MoveSlider(float value);
    void BtnDayEndDialog();
    void BtnAwaySummary();
    void BtnLanguage(system_settings::Language choice);
    void BtnEscape();
    void BtnEscapeYes();
    void BtnEscapeNo();

    static constexpr const char* kMusic = "system";
    static constexpr const char* kClick = "se_click";

private:
    void BuildContent() override;
    void OnOpened() override;
    void ShowVolume();
    void ShowDayEnd();
    void ShowAwaySummary();
    void ShowLanguage();

    Context& ctx_;
};

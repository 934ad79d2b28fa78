// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "kit/PlaceScreen.h"
#include "shell/system/SystemLayout.h"
#include "shell/system/SystemSettings.h"
#include "state/Context.h"

// The system screen "SystemForm": the volume in six steps (applied at
// once), whether ending the day asks first, the language of the texts, and
// quitting the game. Every change is saved the moment it is made. Where the
// player carries save files by hand (the web page), the save can be
// downloaded and a save loaded from a file, in the quit button's place.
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
    void BtnDownloadSave();
    void BtnLoadSave();
    void BtnLoadSaveYes();

    void Update(float dt) override;

    static constexpr const char* kMusic = "system";
    static constexpr const char* kClick = "se_click";

private:
    void BuildContent() override;
    void OnOpened() override;
    void ShowVolume();
    void ShowDayEnd();
    void ShowAwaySummary();
    void ShowLanguage();
    void ShowSaveTexts();

    std::optional<SystemLayout::Widgets> ui_;
    std::optional<SystemLayout::SavePanel> saves_;  // only where save files are carried by hand
};

// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

#include "kit/Dialogs.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"
#include "shell/system/SystemSettings.h"

// The system screen's widgets, built once and handed to the controller as
// handles; the controller fills the texts. The content holds SoundPanel
// (label, volume icon with its step, slider), BtnDayEnd, BtnAwaySummary,
// LanguagePanel (label, hint, three choices) and BtnEscape; over it the
// quit question EscapePanel. Where the player carries save files by hand
// (the web page), SavePanel with BtnDownloadSave and BtnLoadSave takes the
// quit button's place, and the load question LoadSavePanel and the refusal
// LoadRefusedPanel come over it.
namespace SystemLayout {

struct SoundPanel {
    Widget& panel;
    Widget& label;
    Widget& icon;
    Widget& step;
    Widget& slider;
};

struct LabelledButton {
    Widget& button;
    Widget& text;
};

struct LanguagePanel {
    Widget& panel;
    Widget& label;
    Widget& hint;
    LabelledButton choices[3];  // in the order of kLanguages
};

struct LanguageButton {
    const char* name;
    system_settings::Language choice;
    const char* en;
    const char* ja;
};
inline constexpr LanguageButton kLanguages[3] = {
    {"BtnLangSystem", system_settings::Language::System, "System", "端末の設定"},
    {"BtnLangEnglish", system_settings::Language::English, "English", "English"},
    {"BtnLangJapanese", system_settings::Language::Japanese, "日本語", "日本語"},
};

// Why a chosen file was not taken as the save, with its close button.
struct RefusedPanel {
    layout::ModalWindow modal;
    Widget& message;
    Widget& close;
};

// The save carried by hand: the two buttons and their questions.
struct SavePanel {
    Widget& panel;
    LabelledButton download;
    LabelledButton load;
    kit::ConfirmDialog ask;  // load a save from a file?
    RefusedPanel refused;
};

struct Widgets {
    SoundPanel sound;
    LabelledButton dayEnd;
    LabelledButton away;
    LanguagePanel language;
    LabelledButton escape;
    kit::ConfirmDialog quit;
};

SoundPanel BuildSoundPanel(Widget& content);
// A full-width button of the settings column with its label.
LabelledButton BuildSettingButton(Widget& content, const char* name, float bottom, float top);
LanguagePanel BuildLanguagePanel(Widget& content);
LabelledButton BuildEscapeButton(Widget& content);
// The two save buttons in the bottom row, the load question (texts and
// answers in `ask`) and the refusal window on `root`.
SavePanel BuildSavePanel(Widget& root, Widget& content, ConfirmSpec ask);

}  // namespace SystemLayout

// SPDX-License-Identifier: MIT
#include "shell/system/SystemController.h"

#include <cmath>

#include "kit/Dialogs.h"
#include "kit/Palette.h"
#include "kit/Scenes.h"

using system_settings::Language;

namespace {
struct LanguageButton {
    const char* name;
    Language choice;
    const char* en;
    const char* ja;
};
const LanguageButton kLanguages[] = {
    {"BtnLangSystem", Language::System, "System", "端末の設定"},
    {"BtnLangEnglish", Language::English, "English", "English"},
    {"BtnLangJapanese", Language::Japanese, "日本語", "日本語"},
};
}  // namespace

SystemController::SystemController(Context& ctx)
    : PlaceScreen(ctx, scenes::kSystem, "Back/back_wood"),
      ctx_(ctx) {}

void SystemController::OnOpened() {
    DataStorage& d = ctx_.data;
    ctx_.audio.PlayMusic(kMusic, d.sound_volume);
    Widget& root = Root();
    root.Child("SoundPanel/Text").text = d.Tr("Volume setting :", "音量設定：");
    root.Child("BtnEscape/Text").text = d.Tr("Quit Game", "ゲームを終了する");
    root.Child("LanguagePanel/Text").text = d.Tr("Language :", "言語：");
    for (const LanguageButton& b : kLanguages)
        root.Child("LanguagePanel/" + std::string(b.name) + "/Text").text = d.Tr(b.en, b.ja);
    root.Child("LanguagePanel/Hint").text =
        d.Tr("System: the language of this computer", "端末の設定：このコンピューターの言語");
    ShowVolume();
    ShowDayEnd();
    ShowLanguage();
    ShowAwaySummary();
    root.Child("EscapePanel").shown = false;
}

void SystemController::BuildContent() {
    Widget& root = Root();
    Widget& content = Content();

    Widget& sound = content.AddPanel("SoundPanel").Anchors(0, 1, 1, 1).Offsets(30, -230, -30, -20);
    sound.look = Look::Card;
    sound.color = palette::kParchment;
    sound.AddText("Text", "", 30).Anchors(0, 1, 1, 1).Offsets(24, -70, -24, -10).Align(TextAlign::Left).WithColor(colors::DarkText);
    Widget& icon = sound.AddImage("Image").Anchors(0, 0, 0, 0).Offsets(24, 24, 124, 124);
    icon.AddText("Text", "", 30).Anchors(1, 0, 1, 1).Offsets(6, 0, 66, 0).WithColor(colors::DarkText).bold = true;
    Widget& slider = sound.Add(std::make_unique<Widget>("Slider", WidgetKind::Slider)).Anchors(0, 0, 1, 0).Offsets(210, 34, -30, 114);
    slider.minValue = 0;
    slider.maxValue = system_settings::kVolumeSteps;
    slider.onValueChanged = [this](float v) { MoveSlider(v); };

    Widget& dayEnd = content.AddButton("BtnDayEnd", " ", [this] { BtnDayEndDialog(); })
                         .Anchors(0, 1, 1, 1).Offsets(30, -334, -30, -244);
    dayEnd.Child("Text").fontSize = 28;
    Widget& away = content.AddButton("BtnAwaySummary", " ", [this] { BtnAwaySummary(); })
                       .Anchors(0, 1, 1, 1).Offsets(30, -436, -30, -346);
    away.Child("Text").fontSize = 28;

    Widget& lang = content.AddPanel("LanguagePanel").Anchors(0, 1, 1, 1).Offsets(30, -670, -30, -450);
    lang.look = Look::Card;
    lang.color = palette::kParchment;
    lang.AddText("Text", "", 30).Anchors(0, 1, 1, 1).Offsets(24, -66, -24, -8).Align(TextAlign::Left).WithColor(colors::DarkText);
    lang.AddText("Hint", "", 22).Anchors(0, 0, 1, 0).Offsets(12, 104, -12, 140).WithColor(colors::DarkText);
    for (int i = 0; i < 3; ++i) {
        const LanguageButton& b = kLanguages[i];
        const Language choice = b.choice;
        Widget& btn = lang.AddButton(b.name, " ", [this, choice] { BtnLanguage(choice); })
                          .Anchors(i / 3.0f, 0, (i + 1) / 3.0f, 0).Offsets(12, 20, -12, 100);
        btn.Child("Text").fontSize = 26;
    }

    content.AddButton("BtnEscape", " ", [this] { BtnEscape(); }).Anchors(0.2f, 0, 0.8f, 0).Offsets(0, 24, 0, 104).look =
        Look::SecondaryButton;

    const DataStorage& d = ctx_.data;
    ConfirmSpec quit;
    quit.message = d.Tr("Quit the game?", "ゲームを終了しますか？");
    quit.yes = d.Tr("YES", "はい");
    quit.no = d.Tr("NO", "いいえ");
    quit.onYes = [this] { BtnEscapeYes(); };
    quit.onNo = [this] { BtnEscapeNo(); };
    quit.width = 520;
    quit.height = 320;
    Overlay(kit::AddConfirmDialog(root, "EscapePanel", std::move(quit)));
}

void SystemController::ShowVolume() {
    const float volume = ctx_.data.sound_volume;
    const int step = system_settings::VolumeStep(volume);
    Widget& sound = Root().Child("SoundPanel");
    sound.Child("Image").sprite = system_settings::VolumeIcon(volume);
    sound.Child("Image/Text").text = std::to_string(step);
    sound.Child("Slider").value = static_cast<float>(step);
}

void SystemController::ShowDayEnd() {
    const DataStorage& d = ctx_.data;
    // Ending the day asks for any value above 0, so the button says ON.
    Root().Child("BtnDayEnd/Text").text =
        d.DayEndDialog > 0 ? d.Tr("End of the day confirmation screen[ON]", "一日の終わり確認画面の表示[する]")
                            : d.Tr("End of the day confirmation screen[OFF]", "一日の終わり確認画面の表示[しない]");
}

void SystemController::ShowAwaySummary() {
    const DataStorage& d = ctx_.data;
    Root().Child("BtnAwaySummary/Text").text = system_settings::AwaySummaryOn(ctx_.prefs)
                                                   ? d.Tr("While you were away panel[ON]", "「留守の間に」の表示[する]")
                                                   : d.Tr("While you were away panel[OFF]", "「留守の間に」の表示[しない]");
}

void SystemController::BtnAwaySummary() {
    ctx_.audio.PlaySound(kClick, ctx_.data.sound_volume);
    system_settings::StoreAwaySummary(ctx_.prefs, !system_settings::AwaySummaryOn(ctx_.prefs));
    ShowAwaySummary();
}

void SystemController::ShowLanguage() {
    const Language chosen = system_settings::StoredLanguage(ctx_.prefs);
    for (const LanguageButton& b : kLanguages)
        Root().Child("LanguagePanel/" + std::string(b.name)).look =
            b.choice == chosen ? Look::PrimaryButton : Look::SecondaryButton;
}

void SystemController::MoveSlider(float value) {
    DataStorage& d = ctx_.data;
    d.sound_volume = system_settings::StepVolume(static_cast<int>(std::lround(value)));
    d.Save("SoundVolume");
    ShowVolume();
    ctx_.audio.SetMusicVolume(d.sound_volume);
}

void SystemController::BtnDayEndDialog() {
    DataStorage& d = ctx_.data;
    ctx_.audio.PlaySound(kClick, d.sound_volume);
    d.DayEndDialog = system_settings::ToggleDayEndDialog(d.DayEndDialog);
    ShowDayEnd();
    d.Save("DayEndDialog");
}

void SystemController::BtnLanguage(Language choice) {
    DataStorage& d = ctx_.data;
    ctx_.audio.PlaySound(kClick, d.sound_volume);
    system_settings::StoreLanguage(ctx_.prefs, choice);
    const std::string chosen =
        system_settings::LanguageName(choice, system_settings::SystemLanguage(ctx_.prefs, ctx_.device.LanguageName()));
    if (chosen == d.language) return ShowLanguage();
    // The choice applies at once: this screen opens again in it, status bar
    // and bottom bar included, and every screen after it speaks it too.
    d.language = chosen;
    ctx_.scenes.Load(SceneName());
}

void SystemController::BtnEscape() {
    Root().Child("EscapePanel").shown = true;
    ctx_.audio.PlaySound(kClick, ctx_.data.sound_volume);
}

void SystemController::BtnEscapeYes() { Shell().BtnEscapeYes(); }
void SystemController::BtnEscapeNo() { Root().Child("EscapePanel").shown = false; }

// SPDX-License-Identifier: MIT
#include "shell/system/SystemController.h"

#include <cmath>

#include "kit/Dialogs.h"
#include "kit/Scenes.h"

using system_settings::Language;
using SystemLayout::kLanguages;

SystemController::SystemController(Context& ctx) : PlaceScreen(ctx, scenes::kSystem, "Back/back_wood") {}

void SystemController::OnOpened() {
    DataStorage& d = Data();
    Ctx().audio.PlayMusic(kMusic, d.sound_volume);
    SystemLayout::Widgets& ui = *ui_;
    ui.sound.label.text = d.Tr("Volume setting :", "音量設定：");
    ui.escape.text.text = d.Tr("Quit Game", "ゲームを終了する");
    ui.language.label.text = d.Tr("Language :", "言語：");
    for (int i = 0; i < 3; ++i) ui.language.choices[i].text.text = d.Tr(kLanguages[i].en, kLanguages[i].ja);
    ui.language.hint.text = d.Tr("System: the language of this computer", "端末の設定：このコンピューターの言語");
    ShowVolume();
    ShowDayEnd();
    ShowLanguage();
    ShowAwaySummary();
    ui.quit.Hide();
    if (saves_) ShowSaveTexts();
}

void SystemController::BuildContent() {
    Widget& root = Root();
    Widget& content = Content();
    const DataStorage& d = Data();
    ConfirmSpec quit;
    quit.message = d.Tr("Quit the game?", "ゲームを終了しますか？");
    quit.yes = d.Tr("YES", "はい");
    quit.no = d.Tr("NO", "いいえ");
    quit.onYes = [this] { BtnEscapeYes(); };
    quit.onNo = [this] { BtnEscapeNo(); };
    quit.width = 520;
    quit.height = 320;
    ui_.emplace(SystemLayout::Widgets{
        .sound = SystemLayout::BuildSoundPanel(content),
        .dayEnd = SystemLayout::BuildSettingButton(content, "BtnDayEnd", -334, -244),
        .away = SystemLayout::BuildSettingButton(content, "BtnAwaySummary", -436, -346),
        .language = SystemLayout::BuildLanguagePanel(content),
        .escape = SystemLayout::BuildEscapeButton(content),
        .quit = kit::AddConfirmDialog(root, "EscapePanel", std::move(quit)),
    });
    SystemLayout::Widgets& ui = *ui_;
    ui.sound.slider.onValueChanged = [this](float v) { MoveSlider(v); };
    ui.dayEnd.button.onClick = [this] { BtnDayEndDialog(); };
    ui.away.button.onClick = [this] { BtnAwaySummary(); };
    for (int i = 0; i < 3; ++i) {
        const Language choice = kLanguages[i].choice;
        ui.language.choices[i].button.onClick = [this, choice] { BtnLanguage(choice); };
    }
    ui.escape.button.onClick = [this] { BtnEscape(); };
    Overlay(ui.quit);

    if (!Ctx().device.CarriesSaveFiles()) return;
    // A page cannot be quit (the browser closes it): its save buttons stand there.
    ui.escape.button.shown = false;
    ConfirmSpec ask;
    ask.message = d.Tr("Load a save from a file? It replaces the game you are playing now.",
                       "ファイルからセーブを読み込みますか？今遊んでいるゲームはそれに置き換わります。");
    ask.yes = d.Tr("YES", "はい");
    ask.no = d.Tr("NO", "いいえ");
    ask.onYes = [this] { BtnLoadSaveYes(); };
    saves_.emplace(SystemLayout::BuildSavePanel(root, content, std::move(ask)));
    saves_->download.button.onClick = [this] { BtnDownloadSave(); };
    saves_->load.button.onClick = [this] { BtnLoadSave(); };
    const layout::ModalWindow refused = saves_->refused.modal;
    kit::WireCloseButton(saves_->refused.close, d, [refused] { refused.Hide(); });
    Overlay(saves_->ask);
    Overlay(refused.shade);
}

void SystemController::ShowSaveTexts() {
    const DataStorage& d = Data();
    saves_->download.text.text = d.Tr("Download the save", "セーブをダウンロード");
    saves_->load.text.text = d.Tr("Load a save", "セーブを読み込む");
    saves_->ask.Hide();
    saves_->refused.modal.Hide();
}

void SystemController::ShowVolume() {
    const float volume = Data().sound_volume;
    const int step = system_settings::VolumeStep(volume);
    SystemLayout::SoundPanel& sound = ui_->sound;
    sound.icon.sprite = system_settings::VolumeIcon(volume);
    sound.step.text = std::to_string(step);
    sound.slider.value = static_cast<float>(step);
}

void SystemController::ShowDayEnd() {
    const DataStorage& d = Data();
    // Ending the day asks for any value above 0, so the button says ON.
    ui_->dayEnd.text.text = d.DayEndDialog > 0
                                ? d.Tr("End of the day confirmation screen[ON]", "一日の終わり確認画面の表示[する]")
                                : d.Tr("End of the day confirmation screen[OFF]", "一日の終わり確認画面の表示[しない]");
}

void SystemController::ShowAwaySummary() {
    const DataStorage& d = Data();
    ui_->away.text.text = system_settings::AwaySummaryOn(Ctx().prefs)
                              ? d.Tr("While you were away panel[ON]", "「留守の間に」の表示[する]")
                              : d.Tr("While you were away panel[OFF]", "「留守の間に」の表示[しない]");
}

void SystemController::BtnAwaySummary() {
    Ctx().audio.PlaySound(kClick, Data().sound_volume);
    system_settings::StoreAwaySummary(Ctx().prefs, !system_settings::AwaySummaryOn(Ctx().prefs));
    ShowAwaySummary();
}

void SystemController::ShowLanguage() {
    const Language chosen = system_settings::StoredLanguage(Ctx().prefs);
    for (int i = 0; i < 3; ++i)
        ui_->language.choices[i].button.look = kLanguages[i].choice == chosen ? Look::PrimaryButton : Look::SecondaryButton;
}

void SystemController::MoveSlider(float value) {
    DataStorage& d = Data();
    d.sound_volume = system_settings::StepVolume(static_cast<int>(std::lround(value)));
    d.Save("SoundVolume");
    ShowVolume();
    Ctx().audio.SetMusicVolume(d.sound_volume);
}

void SystemController::BtnDayEndDialog() {
    DataStorage& d = Data();
    Ctx().audio.PlaySound(kClick, d.sound_volume);
    d.DayEndDialog = system_settings::ToggleDayEndDialog(d.DayEndDialog);
    ShowDayEnd();
    d.Save("DayEndDialog");
}

void SystemController::BtnLanguage(Language choice) {
    DataStorage& d = Data();
    Ctx().audio.PlaySound(kClick, d.sound_volume);
    system_settings::StoreLanguage(Ctx().prefs, choice);
    const std::string chosen =
        system_settings::LanguageName(choice, system_settings::SystemLanguage(Ctx().prefs, Ctx().device.LanguageName()));
    if (chosen == d.language) return ShowLanguage();
    // The choice applies at once: this screen opens again in it, status bar
    // and bottom bar included, and every screen after it speaks it too.
    d.language = chosen;
    Ctx().scenes.Load(SceneName());
}

void SystemController::BtnEscape() {
    ui_->quit.Show();
    Ctx().audio.PlaySound(kClick, Data().sound_volume);
}

void SystemController::BtnEscapeYes() { Shell().BtnEscapeYes(); }
void SystemController::BtnEscapeNo() { ui_->quit.Hide(); }

void SystemController::BtnDownloadSave() {
    Ctx().audio.PlaySound(kClick, Data().sound_volume);
    // What the screens hold is written first, so the file is the game as it stands.
    Ctx().prefs.Save();
    Ctx().device.DownloadSave();
}

void SystemController::BtnLoadSave() {
    Ctx().audio.PlaySound(kClick, Data().sound_volume);
    saves_->ask.Show();
}

void SystemController::BtnLoadSaveYes() {
    saves_->ask.Hide();
    Ctx().device.ChooseSaveToLoad();
}

void SystemController::Update(float dt) {
    PlaceScreen::Update(dt);
    if (!saves_) return;
    const std::optional<SaveLoadRefusal> refusal = Ctx().device.TakeSaveRefusal();
    if (!refusal) return;
    saves_->refused.message.text = Data().Tr(refusal->en, refusal->ja);
    saves_->refused.modal.Show();
    Ctx().audio.PlaySound(kRefusalSound, Data().sound_volume);
}

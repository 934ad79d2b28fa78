// SPDX-License-Identifier: MIT
#include "shell/system/SystemLayout.h"

#include <memory>

#include "kit/Palette.h"

namespace SystemLayout {
namespace {

LabelledButton AddLabelled(Widget& parent, const std::string& name, int fontSize) {
    Widget& button = parent.AddButton(name);
    Widget& text = button.AddText("Text", " ", fontSize).Fill(6);
    return {button, text};
}

Widget& AddCard(Widget& content, const char* name) {
    Widget& card = content.AddPanel(name);
    card.look = Look::Card;
    card.color = palette::kParchment;
    return card;
}

}  // namespace

SoundPanel BuildSoundPanel(Widget& content) {
    Widget& sound = AddCard(content, "SoundPanel").Anchors(0, 1, 1, 1).Offsets(30, -230, -30, -20);
    Widget& label = sound.AddText("Text", "", 30)
                        .Anchors(0, 1, 1, 1)
                        .Offsets(24, -70, -24, -10)
                        .Align(TextAlign::Left)
                        .WithColor(colors::DarkText);
    Widget& icon = sound.AddImage("Image").Anchors(0, 0, 0, 0).Offsets(24, 24, 124, 124);
    Widget& step = icon.AddText("Text", "", 30).Anchors(1, 0, 1, 1).Offsets(6, 0, 66, 0).WithColor(colors::DarkText);
    step.bold = true;
    Widget& slider =
        sound.Add(std::make_unique<Widget>("Slider", WidgetKind::Slider)).Anchors(0, 0, 1, 0).Offsets(210, 34, -30, 114);
    slider.minValue = 0;
    slider.maxValue = system_settings::kVolumeSteps;
    return {sound, label, icon, step, slider};
}

LabelledButton BuildSettingButton(Widget& content, const char* name, float bottom, float top) {
    LabelledButton b = AddLabelled(content, name, 28);
    b.button.Anchors(0, 1, 1, 1).Offsets(30, bottom, -30, top);
    return b;
}

LanguagePanel BuildLanguagePanel(Widget& content) {
    Widget& lang = AddCard(content, "LanguagePanel").Anchors(0, 1, 1, 1).Offsets(30, -670, -30, -450);
    Widget& label = lang.AddText("Text", "", 30)
                        .Anchors(0, 1, 1, 1)
                        .Offsets(24, -66, -24, -8)
                        .Align(TextAlign::Left)
                        .WithColor(colors::DarkText);
    Widget& hint = lang.AddText("Hint", "", 22).Anchors(0, 0, 1, 0).Offsets(12, 104, -12, 140).WithColor(colors::DarkText);
    auto choice = [&lang](int i) {
        LabelledButton b = AddLabelled(lang, kLanguages[i].name, 26);
        b.button.Anchors(i / 3.0f, 0, (i + 1) / 3.0f, 0).Offsets(12, 20, -12, 100);
        return b;
    };
    return {lang, label, hint, {choice(0), choice(1), choice(2)}};
}

LabelledButton BuildEscapeButton(Widget& content) {
    LabelledButton b = AddLabelled(content, "BtnEscape", 26);
    b.button.Anchors(0.2f, 0, 0.8f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;
    return b;
}

SavePanel BuildSavePanel(Widget& root, Widget& content, ConfirmSpec ask) {
    Widget& row = content.AddPanel("SavePanel").Anchors(0, 0, 1, 0).Offsets(30, 24, -30, 104);
    row.look = Look::Plain;
    row.color = colors::Clear;
    LabelledButton download = AddLabelled(row, "BtnDownloadSave", 24);
    download.button.Anchors(0, 0, 0.5f, 1).Offsets(0, 0, -8, 0);
    LabelledButton load = AddLabelled(row, "BtnLoadSave", 24);
    load.button.Anchors(0.5f, 0, 1, 1).Offsets(8, 0, 0, 0);
    load.button.look = Look::SecondaryButton;
    kit::ConfirmDialog question = kit::AddConfirmDialog(root, "LoadSavePanel", std::move(ask));
    const layout::ModalWindow modal = layout::AddModal(root, "LoadRefusedPanel", 580, 460);
    Widget& message = modal.window.AddText("MsgText", "", 24).Anchors(0, 0, 1, 1).Offsets(24, 116, -24, -24);
    Widget& close = kit::AddCloseButton(modal.window);
    return {row, download, load, question, {modal, message, close}};
}

}  // namespace SystemLayout

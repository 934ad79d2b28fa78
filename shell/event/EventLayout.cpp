// SPDX-License-Identifier: MIT
#include "shell/event/EventLayout.h"

#include <memory>

#include "kit/LabelledButton.h"
#include "kit/Palette.h"
#include "kit/ScreenFrame.h"

namespace EventLayout {

namespace {

HomeView BuildHomeView(Widget& root, const DataStorage& d, bool opening) {
    // The guild's hall: its back wall, hearth and rug, seen whole.
    Widget& view = root.AddImage("HomeView", "Back/story").Fill();
    view.color = Color::Rgb255(215, 205, 195);
    view.preserveAspect = false;
    // The facilities as the guild home shows them, drawn only.
    Widget& training = view.AddImage("BtnTraining", "Guild/guild_home_step").At(0.12f, 0.84f, 130, 100);
    training.shown = d.TrainingRoom > 0;
    Widget& statue = view.AddImage("BtnLuckyStatue", "Guild/guild_lucky1").At(0.88f, 0.84f, 110, 130);
    statue.shown = d.LuckyStatue > 0;

    Widget& event1 = view.AddPanel("event1").Fill();
    event1.color = colors::Clear;
    // Bruno stands in the hall with the face he speaks with.
    Widget& bruno = event1.AddImage("anime07", kBrunoPortrait).At(0.62f, 0.84f, 140, 140);
    Widget& newcomer = event1.AddImage("anime01", kPlayerPortrait).At(0.38f, 0.84f, 140, 140);
    Widget& event2 = view.AddPanel("event2").Fill();
    event2.color = colors::Clear;
    event2.AddImage("Maid", "Guild/maid").At(0.62f, 0.84f, 140, 140);
    event2.AddImage("Master", kPlayerPortrait).At(0.38f, 0.84f, 140, 140);
    event1.shown = opening;
    event2.shown = !opening;

    layout::AddPlaceTitle(root, d.Tr("Guild home", "ギルドホーム"), 0);
    return {view, event1, bruno, newcomer, event2};
}

Speakers BuildSpeakers(Widget& root) {
    // The two speakers stand side by side over the text window, touching in
    // the middle; the one in front is the last child (drawn last). They do
    // not overlap: a round token would let the other's emblem show through.
    Widget& panel = root.AddPanel("CharaPanel").Anchors(0, 0, 1, 0).Offsets(0, 300, 0, 860);
    panel.color = colors::Clear;
    Widget& left = panel.AddPanel("CharaL").Anchors(0.02f, 0, 0.5f, 1);
    left.color = colors::Clear;
    Widget& leftImage = left.AddImage("CharaL_Image", kPlayerPortrait).Fill();
    Widget& right = panel.AddPanel("CharaR").Anchors(0.5f, 0, 0.98f, 1);
    right.color = colors::Clear;
    Widget& rightImage = right.AddImage("CharaR_Image", "Others/NoneImage").Fill();
    panel.shown = false;
    return {panel, {left, leftImage}, {right, rightImage}};
}

TextWindow BuildTextWindow(Widget& root) {
    Widget& win = root.AddButton("TextWindow").Anchors(0, 0, 1, 0).Offsets(16, 24, -16, 300);
    win.look = Look::DarkWindow;
    win.color = palette::kWood;
    Widget& text = win.AddText("MainText", "", 26).Fill(22).Align(TextAlign::Left);
    text.valign = VAlign::Top;
    // Shown once a line is written whole: a tap moves on.
    Widget& mark = win.AddText("NextMark", "▼", 24).Anchors(1, 0, 1, 0).Offsets(-52, 10, -16, 44);
    mark.color = palette::kGold;
    mark.shown = false;
    win.shown = false;
    return {win, text, mark};
}

NameEntry BuildNameEntry(Widget& root, const DataStorage& d) {
    Widget& shade = root.AddPanel("InputPanel").Fill();
    shade.color = Color::Rgb255(0, 0, 0, 120);
    Widget& win = shade.AddPanel("Window").At(0.5f, 0.55f, 560, 420);
    win.look = Look::Card;
    win.color = Color::Rgb255(242, 228, 196);
    win.AddText("TitleText", d.Tr("Please enter your name.", "名前を入力してください。"), 30)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -90, -20, -20)
        .WithColor(colors::DarkText);
    Widget& field = win.Add(std::make_unique<Widget>("NameInput", WidgetKind::InputField));
    field.Anchors(0, 1, 1, 1).Offsets(40, -190, -40, -110);
    field.fontSize = 30;
    Widget& error = win.AddText("ErrorText", "", 24).Anchors(0, 1, 1, 1).Offsets(20, -250, -20, -195).WithColor(colors::Red);
    Widget& ok = kit::AddLabelledButton(win, "BtnInputName", d.Tr("OK", "決定"), 30).button;
    ok.Anchors(0.5f, 0, 0.5f, 0).Offsets(-130, 30, 130, 120);
    shade.shown = false;
    return {shade, field, error, ok};
}

Widget& BuildFade(Widget& root) {
    Widget& fade = root.AddImage("FadeImage").Fill();
    fade.look = Look::Fade;
    fade.color = kFadeColor;
    fade.color.a = 0;
    fade.shown = false;
    return fade;
}

}  // namespace

Widgets Build(Widget& root, const DataStorage& d, bool opening) {
    return {.home = BuildHomeView(root, d, opening),
            .speakers = BuildSpeakers(root),
            .text = BuildTextWindow(root),
            .name = BuildNameEntry(root, d),
            .fade = BuildFade(root)};
}

}  // namespace EventLayout

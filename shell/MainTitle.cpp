// SPDX-License-Identifier: MIT
#include "shell/MainTitle.h"

#include "kit/Dialogs.h"
#include "kit/Scenes.h"
#include "kit/ScreenFrame.h"
#include "platform/StoredTimestamp.h"
#include "state/RealTime.h"
#include "state/StoredKeys.h"

MainTitle::MainTitle(Context& ctx)
    : StandardScreen(ctx, scenes::kTitle, {.background = "MainTitle/title_back", .statusBar = false, .bottomBar = false}) {}

void MainTitle::OnOpening() {
    Ctx().device.SetFrameRate(30);
    // The state is loaded once per run, when the first title opens.
    if (!Ctx().data.dataRead) Ctx().data.Load(Ctx().device.LanguageName());
}

void MainTitle::BuildContent() {
    Widget& root = Root();
    DataStorage& d = Ctx().data;
    Widget& titleImage = root.AddImage("image_Title").Anchors(0.5f, 0.62f, 0.5f, 0.62f).Offsets(-300, -260, 300, 260);

    // On the dark hill below the castle, clear of its walls.
    constexpr float kStartY = 0.135f;
    Widget& loading = root.AddImage("image_load", "MainTitle/loading").At(0.5f, kStartY, 100, 100);
    Widget& startImage = root.AddImage("image_Start", "MainTitle/start").At(0.5f, kStartY, 400, 100);
    startImage.color = colors::Clear;
    Widget& start = root.AddButton("button_Start", "", [this] { BtnStart(); }).At(0.5f, kStartY, 400, 100);
    start.AddText("Text", d.Tr("START", "スタート"), 40).Fill(4).bold = true;

    Widget& privacy = root.AddButton("BtnPrivacyPolicy", "", [this] { BtnPrivacyPolicy(); })
                          .Anchors(0.5f, 0, 0.5f, 0)
                          .Offsets(-170, 30, 170, 94);
    privacy.look = Look::SecondaryButton;
    privacy.AddText("Text", d.Tr("Privacy policy", "プライバシーポリシー"), 24).Fill(4);

    // The hidden reset sits in the top-left corner, drawn as nothing.
    Widget& restore = root.AddButton("BtnRestore", "", [this] { BtnRestoreConf(); }).Anchors(0, 1, 0, 1).Offsets(0, -120, 120, 0);
    restore.look = Look::Plain;
    restore.color = colors::Clear;

    // Where no browser takes the page, the player is told and given its address.
    const layout::ModalWindow url = layout::AddModal(root, "UrlPanel", 600, 400);
    Widget& urlWin = url.window;
    urlWin.AddText("UrlTitle", d.Tr("The page could not be opened.", "ページを開けませんでした。"), 28)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -90, -20, -24)
        .WithColor(palette::kGold)
        .bold = true;
    urlWin.AddText("UrlHint", d.Tr("Open this address in a browser:", "ブラウザでこのアドレスを開いてください："), 22)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -150, -20, -96);
    Widget& urlText = urlWin.AddText("UrlText", "", 22).Anchors(0, 1, 1, 1).Offsets(20, -260, -20, -156);
    kit::AddCloseButton(
        urlWin, d, [this] { BtnUrlClose(); }, "BtnUrlClose");
    Overlay(url.shade);

    const kit::ConfirmDialog restorePanel =
        kit::AddConfirmDialog(root, "RestorePanel",
                              {.message = d.Tr("Do you want to initialize\nthe setting value?",
                                               "設定値を初期化しますか？\n栽培中の鉱石の種などは消去されます。"),
                               .yes = d.Tr("Yes", "はい"),
                               .no = d.Tr("No", "いいえ"),
                               .onYes = [this] { BtnRestoreAccept(); },
                               .onNo = [this] { BtnRestoreClose(); },
                               .width = 580,
                               .height = 400});
    Overlay(restorePanel);
    ui_.emplace(Widgets{titleImage, loading, startImage, start, restore, url, urlText, restorePanel});
}

void MainTitle::OnOpened() {
    DataStorage& d = Ctx().data;
    ui_->titleImage.sprite = Ctx().device.LanguageName() == "Japanese" ? "MainTitle/main_title_jp" : "MainTitle/main_title_en";
    for (Widget* hidden :
         {&ui_->start, &ui_->startImage, Shell().Fade(), &ui_->restore, &ui_->restorePanel.shade, &ui_->url.shade})
        if (hidden) hidden->shown = false;
    ui_->loading.shown = true;
    restoreCnt_ = 4;
    Ctx().audio.PlayMusic("title", d.sound_volume);
    Sequences().Start(WaitForState());
}

Task MainTitle::WaitForState() {
    while (!Ctx().data.dataRead) co_await Sequences().Wait(0.1);
    co_await Sequences().Wait(0.1);
    ui_->startImage.shown = true;
    ui_->start.shown = true;
    ui_->restore.shown = true;
    ui_->loading.shown = false;
}

void MainTitle::BtnStart() {
    Ctx().audio.PlaySound("se_title", Ctx().data.sound_volume);
    Shell().MLoadScene(Shell().HomeTarget(), false, false);
}

void MainTitle::BtnRestoreConf() {
    if (restoreCnt_ > 0) {
        --restoreCnt_;
        return;
    }
    ui_->restorePanel.Show();
}

void MainTitle::BtnRestoreClose() {
    restoreCnt_ = 4;
    ui_->restorePanel.Hide();
}

void MainTitle::BtnRestoreAccept() {
    DataStorage& d = Ctx().data;
    // The reset is one group over both stores: a kill leaves it undone or done.
    SaveGroup group(Ctx().save);
    // The game's own now: a clock set back before the reset must not hand
    // the timers the time between as if it had passed.
    const std::string now = stored_timestamp::Encode(RealTime(Ctx().prefs, Ctx().clock).Now());
    const std::vector<std::int32_t> tenZeros(10, 0);
    using stored_keys::Reset;
    for (const stored_keys::Key& k : stored_keys::All()) {
        const std::string key(k.name);
        if (k.reset == Reset::ToNow) Ctx().prefs.SetString(key, now);
        else if (k.reset == Reset::ToTenZeros) Ctx().save.SetIntList(key, tenZeros);
    }
    Ctx().prefs.Save();
    for (const stored_keys::Key& k : stored_keys::All())
        if (k.reset == Reset::ToDefault) d.ResetToNewGame(k.name);
    ui_->restorePanel.Hide();
}

void MainTitle::BtnPrivacyPolicy() { Ctx().device.OpenUrl(Ctx().data.IsJapanese() ? kPrivacyUrlJa : kPrivacyUrlEn); }

void MainTitle::Update(float dt) {
    StandardScreen::Update(dt);
    const std::vector<std::string> unopened = Ctx().device.TakeUnopenedUrls();
    if (unopened.empty()) return;
    ui_->urlText.text = unopened.back();
    ui_->url.Show();
}

void MainTitle::BtnUrlClose() { ui_->url.Hide(); }

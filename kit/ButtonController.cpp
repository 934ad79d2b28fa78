// SPDX-License-Identifier: MIT
#include "kit/ButtonController.h"

#include <algorithm>

#include "kit/Dialogs.h"
#include "kit/Scenes.h"
#include "kit/ScreenFrame.h"
#include "kit/Timeline.h"
#include "state/GameNumbers.h"

namespace {
// rfind limited to position 0 can match only at the start: "ShopKajiForm" passes for "Shop",
// "GuildShopForm" does not.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

ButtonController::ButtonController(Context& ctx, Screen& screen) : ctx_(ctx), screen_(screen) {}

void ButtonController::Build(bool withBottomBar, bool withEscapePanel) {
    Widget& root = screen_.Root();
    DataStorage& d = ctx_.data;
    if (withBottomBar) {
        Widget& bar = root.AddPanel("BtnPanel").Anchors(0, 0, 1, layout::kBottomBar);
        bar.look = Look::DarkWindow;
        bar.color = palette::kWood;
        bar.layout = LayoutKind::Horizontal;
        bar.padding = 8;
        bar.spacing = 8;
        void (ButtonController::*handlers[])() = {&ButtonController::BtnHome, &ButtonController::BtnQuest,
                                                  &ButtonController::BtnBar, &ButtonController::BtnShop,
                                                  &ButtonController::BtnSystem};
        for (int slot = 1; slot <= scenes::kBarButtons; ++slot) {
            for (const scenes::Scene& scene : scenes::All()) {
                if (scene.bar.slot != slot) continue;
                auto h = handlers[slot - 1];
                Widget& btn = bar.AddButton("Button" + std::to_string(slot), "", [this, h] { (this->*h)(); });
                btn.AddText("Text", d.Tr(scene.bar.en, scene.bar.ja), d.IsJapanese() ? 24 : 26).Fill(6);
                btn.preferredSize = (layout::kCanvasW - 16 - 4 * 8) / scenes::kBarButtons;
                btn.look = Look::SecondaryButton;
                btn.interactable = screen_.SceneName() != scene.name;
                barButtons_[slot - 1] = &btn;
            }
        }
    }
    if (withEscapePanel) {
        escape_ = &kit::AddConfirmDialog(root, "EscapePanel",
                                         {.message = d.Tr("Quit the game?", "ゲームを終了しますか？"),
                                          .yes = d.Tr("YES", "はい"),
                                          .no = d.Tr("NO", "いいえ"),
                                          .onYes = [this] { BtnEscapeYes(); },
                                          .onNo = [this] { BtnEscapeNo(); },
                                          .width = 520,
                                          .height = 320})
                       .shade;
    }
    Widget& fade = root.AddImage("image_Fade").Fill();
    fade.look = Look::Fade;
    fade.color = Color::Rgb255(20, 20, 20, 0);
    fade.shown = false;
    fade_ = &fade;
}

std::string ButtonController::HomeTarget() const { return ctx_.data.eventName.empty() ? scenes::kHome : scenes::kEvent; }

void ButtonController::BtnHome() {
    if (screen_.SceneName() == scenes::kHome) return;
    MLoadScene(HomeTarget());
}
void ButtonController::BtnQuest() {
    if (screen_.SceneName() != scenes::kQuest) MLoadScene(scenes::kQuest);
}
void ButtonController::BtnBar() {
    if (screen_.SceneName() != scenes::kBar) MLoadScene(scenes::kBar);
}
void ButtonController::BtnShop() {
    if (screen_.SceneName() != scenes::kShop) MLoadScene(scenes::kShop);
}
void ButtonController::BtnSystem() {
    if (screen_.SceneName() != scenes::kSystem) MLoadScene(scenes::kSystem);
}
void ButtonController::BtnForest() { MLoadScene(scenes::kForest); }
void ButtonController::BtnMine() { MLoadScene(scenes::kMine); }
void ButtonController::BtnGuildShop() { MLoadScene(scenes::kGuildShop); }
void ButtonController::BtnMember() { MLoadScene(scenes::kMember); }
void ButtonController::BtnLuckyStatue() { MLoadScene(scenes::kLuckyStatue); }
void ButtonController::BtnTraining() { MLoadScene(scenes::kTraining); }
void ButtonController::BtnDayEnd() { MLoadScene(scenes::kDayEnd); }
void ButtonController::BtnShopBuild() { MLoadScene(scenes::kShopBuild); }
void ButtonController::BtnShopGeneral() { MLoadScene(scenes::kShopGeneral); }
void ButtonController::BtnShopKaji() { MLoadScene(scenes::kShopKaji); }
void ButtonController::BtnShopPawn() { MLoadScene(scenes::kShopPawn); }
void ButtonController::BtnShopExchange() { MLoadScene(scenes::kShopExchange); }
void ButtonController::BtnShopReborn() {
    if (game::RebirthShopOpen(ctx_.data.QuestListMax)) MLoadScene(scenes::kShopReborn);
}
void ButtonController::BtnEscapeYes() { ctx_.device.Quit(); }
void ButtonController::BtnEscapeNo() {
    if (escape_) escape_->shown = false;
}

void ButtonController::MLoadScene(const std::string& scene, bool playSound, bool shopMusicRule) {
    // The flag is set here and cleared nowhere in the class, so a shell makes one change in its
    // life, and a double press cannot start two fades or two loads.
    if (changing_) return;
    changing_ = true;
    screen_.Sequences().Start(FadeAndLoad(scene, playSound, shopMusicRule));
}

Task ButtonController::FadeAndLoad(std::string scene, bool playSound, bool shopMusicRule) {
    if (playSound) ctx_.audio.PlaySound("se_Move", ctx_.data.sound_volume);
    Widget* fade = fade_;
    kit::Timeline line(screen_.Sequences());
    int alpha = 15;
    for (;;) {
        if (fade) {
            fade->shown = true;
            fade->color = Color::Rgb255(20, 20, 20, alpha);
        }
        co_await line.After(0.01);
        if (alpha >= 255) break;
        alpha = std::min(255, alpha + 15);
    }
    if (shopMusicRule && !(screen_.SceneName() == scenes::kShop && StartsWith(scene, "Shop"))) {
        ctx_.scenes.Destroy("ShopSound");
    }
    ctx_.scenes.Load(scene);
}

void ButtonController::Back() {
    const scenes::Scene* scene = scenes::Find(screen_.SceneName());
    switch (scene ? scene->back : scenes::Back::Stay) {
        case scenes::Back::Quit:
            if (escape_) escape_->shown = true;
            return;
        case scenes::Back::Home: return MLoadScene(scenes::kHome);
        case scenes::Back::Shop: return MLoadScene(scenes::kShop);
        case scenes::Back::Stay: return;
    }
}

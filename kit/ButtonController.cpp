#include "kit/ButtonController.h"

#include <algorithm>

#include "kit/Dialogs.h"
#include "kit/ScreenFrame.h"
#include "kit/Timeline.h"

namespace {
struct BarButton {
    const char* name;
    const char* en;
    const char* ja;
    const char* ownScene;  // the button is disabled on this scene
};
const BarButton kBar[] = {
    {"Button1", "Home", "ホーム", "Guild_Home"},
    {"Button2", "Quest", "クエスト", "QuestForm"},
    {"Button3", "BAR", "酒場", "BarForm"},
    {"Button4", "Shop", "ショップ", "ShopForm"},
    {"Button5", "System", "システム", "SystemForm"},
};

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
        for (int i = 0; i < 5; ++i) {
            const BarButton& b = kBar[i];
            auto h = handlers[i];
            Widget& btn = bar.AddButton(b.name, d.Tr(b.en, b.ja), [this, h] { (this->*h)(); });
            btn.preferredSize = (layout::kCanvasW - 16 - 4 * 8) / 5;
            btn.look = Look::SecondaryButton;
            btn.Child("Text").fontSize = d.IsJapanese() ? 24 : 26;
            btn.interactable = screen_.SceneName() != b.ownScene;
        }
    }
    if (withEscapePanel) {
        kit::AddConfirmDialog(root, "EscapePanel",
                              {.message = d.Tr("Quit the game?", "ゲームを終了しますか？"),
                               .yes = d.Tr("YES", "はい"),
                               .no = d.Tr("NO", "いいえ"),
                               .onYes = [this] { BtnEscapeYes(); },
                               .onNo = [this] { BtnEscapeNo(); },
                               .width = 520,
                               .height = 320});
    }
    Widget& fade = root.AddImage("image_Fade").Fill();
    fade.look = Look::Fade;
    fade.color = Color::Rgb255(20, 20, 20, 0);
    fade.shown = false;
}

std::string ButtonController::HomeTarget() const {
    return ctx_.data.eventName.empty() ? "Guild_Home" : "EventForm";
}

void ButtonController::BtnHome() {
    if (screen_.SceneName() == "Guild_Home") return;
    MLoadScene(HomeTarget());
}
void ButtonController::BtnQuest() {
    if (screen_.SceneName() != "QuestForm") MLoadScene("QuestForm");
}
void ButtonController::BtnBar() {
    if (screen_.SceneName() != "BarForm") MLoadScene("BarForm");
}
void ButtonController::BtnShop() {
    if (screen_.SceneName() != "ShopForm") MLoadScene("ShopForm");
}
void ButtonController::BtnSystem() {
    if (screen_.SceneName() != "SystemForm") MLoadScene("SystemForm");
}
void ButtonController::BtnForest() { MLoadScene("ForestForm"); }
void ButtonController::BtnMine() { MLoadScene("MineForm"); }
void ButtonController::BtnGuildShop() { MLoadScene("GuildShopForm"); }
void ButtonController::BtnMember() { MLoadScene("MemberForm"); }
void ButtonController::BtnLuckyStatue() { MLoadScene("LuckyStatueForm"); }
void ButtonController::BtnTraining() { MLoadScene("TrainingForm"); }
void ButtonController::BtnDayEnd() { MLoadScene("DayEndForm"); }
void ButtonController::BtnShopBuild() { MLoadScene("ShopBuildForm"); }
void ButtonController::BtnShopGeneral() { MLoadScene("ShopGeneralForm"); }
void ButtonController::BtnShopKaji() { MLoadScene("ShopKajiForm"); }
void ButtonController::BtnShopPawn() { MLoadScene("ShopPawnForm"); }
void ButtonController::BtnShopExchange() { MLoadScene("ShopExchangeForm"); }
void ButtonController::BtnShopReborn() {
    if (ctx_.data.QuestListMax > 14) MLoadScene("ShopRebornForm");
}
void ButtonController::BtnEscapeYes() { ctx_.device.Quit(); }
void ButtonController::BtnEscapeNo() {
    if (Widget* esc = screen_.Root().Find("EscapePanel")) esc->shown = false;
}

void ButtonController::MLoadScene(const std::string& scene, bool playSound, bool shopMusicRule) {
    if (changing_) return;
    changing_ = true;
    screen_.Sequences().Start(FadeAndLoad(scene, playSound, shopMusicRule));
}

Task ButtonController::FadeAndLoad(std::string scene, bool playSound, bool shopMusicRule) {
    if (playSound) ctx_.audio.PlaySound("se_Move", ctx_.data.sound_volume);
    Widget* fade = screen_.Root().Find("image_Fade");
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
    if (shopMusicRule && !(screen_.SceneName() == "ShopForm" && StartsWith(scene, "Shop"))) {
        ctx_.scenes.Destroy("ShopSound");
    }
    ctx_.scenes.Load(scene);
}

void ButtonController::Back() {
    const std::string& s = screen_.SceneName();
    if (s == "Guild_Home") {
        if (Widget* esc = screen_.Root().Find("EscapePanel")) esc->shown = true;
        return;
    }
    static const char* const kToHome[] = {"ForestForm", "MineForm", "GuildShopForm",
                                          "MemberForm", "LuckyStatueForm", "TrainingForm"};
    static const char* const kToShop[] = {"ShopBuildForm", "ShopGeneralForm", "ShopKajiForm",
                                          "ShopPawnForm", "ShopExchangeForm", "ShopRebornForm"};
    for (const char* n : kToHome)
        if (s == n) return MLoadScene("Guild_Home");
    for (const char* n : kToShop)
        if (s == n) return MLoadScene("ShopForm");
}

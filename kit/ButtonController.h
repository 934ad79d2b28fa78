// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/Scenes.h"
#include "platform/Screen.h"
#include "state/Context.h"

// The navigation shell of a screen: the bottom bar (Button1..Button5), the
// dark fade of every screen change, the back key and, on the guild home, the
// quit dialog. One per screen that shows the bottom bar; screens without the
// bar (title, day end, story) still use it for the fade.
class ButtonController {
public:
    ButtonController(Context& ctx, Screen& screen);

    // Builds `BtnPanel` (bottom tenth) and `image_Fade`; the standard screen
    // draws the fade over everything else whatever the order of building.
    // The bar button of this screen is disabled. `withEscapePanel` adds the
    // quit dialog.
    void Build(bool withBottomBar = true, bool withEscapePanel = false);

    // Bottom bar.
    void BtnHome();
    void BtnQuest();
    void BtnBar();
    void BtnShop();
    void BtnSystem();
    // Further screen buttons.
    void BtnForest();
    void BtnMine();
    void BtnGuildShop();
    void BtnMember();
    void BtnLuckyStatue();
    void BtnTraining();
    void BtnDayEnd();
    void BtnShopBuild();
    void BtnShopGeneral();
    void BtnShopKaji();
    void BtnShopPawn();
    void BtnShopExchange();
    void BtnShopReborn();
    void BtnEscapeYes();
    void BtnEscapeNo();

    // The screen change: sound, 17 fade steps of 0.01 s (0.17 s whatever the
    // frame rate), the shop-music rule, then the load. A second change while one runs is ignored.
    void MLoadScene(const std::string& scene, bool playSound = true, bool shopMusicRule = true);
    bool Changing() const { return changing_; }

    // The back key, by the scene this shell sits in.
    void Back();

    // The scene the home button leads to: the pending story, else the home.
    std::string HomeTarget() const;

    // What Build made: a bottom-bar button by its slot (1..5, null without
    // the bar) and the fade.
    Widget* BarButton(int slot) const { return slot >= 1 && slot <= scenes::kBarButtons ? barButtons_[slot - 1] : nullptr; }
    Widget* Fade() const { return fade_; }

private:
    Task FadeAndLoad(std::string scene, bool playSound, bool shopMusicRule);
    Context& ctx_;
    Screen& screen_;
    bool changing_ = false;
    Widget* barButtons_[scenes::kBarButtons] = {};
    Widget* fade_ = nullptr;
    Widget* escape_ = nullptr;  // the quit dialog's shade, on the guild home only
};

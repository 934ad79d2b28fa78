// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

#include "kit/ButtonController.h"
#include "kit/RefusalNotice.h"
#include "kit/StatusBar.h"
#include "platform/Screen.h"
#include "state/Context.h"

// What a screen's frame holds, written with designated initializers
// ({.background = "Back/town", .titleEn = "Quest", .titleJa = "クエスト"}).
// Texts come as English/Japanese pairs, translated when the frame is built.
struct FrameSpec {
    std::string background{};  // sprite stretched over the canvas, "" for none
    Color backgroundTint = colors::White;
    bool statusBar = true;  // StatePanel on top
    std::string titleEn{};  // the place title ribbon, none when empty
    std::string titleJa{};
    bool bottomBar = true;     // BtnPanel (Button1..Button5)
    bool escapePanel = false;  // the quit dialog of the back key
    bool fade = true;          // image_Fade of the screen change (a screen with its own fades: false)
    std::string contentName = "ContentPanel";
};

// The usual frame of a place: its background, and its title ribbon from the
// game's place names ("ShopKajiForm": "Blacksmith" / "鍛冶屋").
FrameSpec PlaceFrame(const std::string& sceneName, std::string background);

// A screen with the game's frame: background, status bar, place title,
// content area, bottom bar and the fade of every screen change. A subclass
// writes only its layout (BuildContent), its rules calls and its handlers.
//
// Drawing order is fixed by role, whatever order widgets are added in:
// the frame and content, then the status bar, then the bottom bar, then the overlays a screen
// declares (dialogs, panels over everything) in the order declared, then the
// quit dialog, then the fade.
//
// Back, Pause and Close are forwarded: Back to the bottom bar's navigation
// (override and call StandardScreen::Back() to close a panel first), Pause
// and Close save the preference store after the OnPause/OnClose hooks, and
// Resume (back from the background) calls OnResume.
class StandardScreen : public Screen {
public:
    static constexpr const char* kRefusalSound = "se_fail";

    StandardScreen(Context& ctx, std::string sceneName, FrameSpec frame);

    void Open() final;
    void Pause() override;
    void Resume() override { OnResume(); }
    void Close() override;
    void Back() override { shell_.Back(); }

protected:
    // Called by Open before anything is built: music, frame rate, loading.
    virtual void OnOpening() {}
    // Called by Open after the frame is built: add content and panels here.
    virtual void BuildContent() = 0;
    // Called by Open after the layers are arranged: read state, fill texts.
    virtual void OnOpened() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnClose() {}

    // Declares a panel (normally a direct child of Root) an overlay. Safe to
    // call after opening: the layers are arranged again at once.
    Widget& Overlay(Widget& panel);
    // True once: removes `tag` (e.g. "[Quest]") from the help flags, saves
    // them and reports that the first-visit help is due.
    bool ConsumeFirstHelp(const std::string& tag);
    // An action the player cannot afford: nothing changes, but a notice that
    // fades by itself says what was lacking, with the refusal sound.
    void Refuse(Shortage what);

    // The content area (FrameSpec::contentName) between the place title (or status
    // bar) and the bottom bar; the root itself when the frame has neither.
    Widget& Content() { return *content_; }
    // The place title ribbon (FrameSpec::titleEn), null on a frame without one.
    Widget* PlaceTitle() { return placeTitle_; }
    Widget* PlaceTitleLabel() { return placeTitleLabel_; }  // its one text
    Context& Ctx() const { return ctx_; }                   // the game's services, shared by every screen
    DataStorage& Data() { return ctx_.data; }
    ButtonController& Shell() { return shell_; }
    StatusBar& Status() { return status_; }
    const FrameSpec& Frame() const { return frame_; }

private:
    void BuildFrame();
    void ArrangeLayers();

    Context& ctx_;
    FrameSpec frame_;
    ButtonController shell_;
    StatusBar status_;
    RefusalNotice refusal_;
    Widget* content_ = nullptr;
    Widget* placeTitle_ = nullptr;
    Widget* placeTitleLabel_ = nullptr;
    std::vector<Widget*> overlays_;
    bool opened_ = false;
};

// SPDX-License-Identifier: MIT
#include "kit/StandardScreen.h"

#include <algorithm>

#include "kit/PlaceNames.h"
#include "kit/ScreenFrame.h"

FrameSpec PlaceFrame(const std::string& sceneName, std::string background) {
    const kit::PlaceName place = kit::PlaceNameOf(sceneName);
    return {.background = std::move(background), .titleEn = place.en, .titleJa = place.ja};
}

StandardScreen::StandardScreen(Context& ctx, std::string sceneName, FrameSpec frame)
    : Screen(std::move(sceneName)), ctx_(ctx), frame_(std::move(frame)), shell_(ctx, *this), status_(ctx.data) {}

void StandardScreen::Open() {
    OnOpening();
    BuildFrame();
    BuildContent();
    Overlay(refusal_.Build(Root()));  // over every panel: refusals happen in dialogs
    ArrangeLayers();
    opened_ = true;
    OnOpened();
}

void StandardScreen::BuildFrame() {
    Widget& root = Root();
    if (!frame_.background.empty()) {
        Widget& bg = root.AddImage("Background", frame_.background).Fill();
        bg.preserveAspect = false;
        bg.color = frame_.backgroundTint;
    }
    if (frame_.statusBar) status_.Build(root);
    const bool titled = !frame_.titleEn.empty();
    if (titled) {
        const layout::PlaceTitle title =
            layout::AddPlaceTitle(root, ctx_.data.Tr(frame_.titleEn, frame_.titleJa.empty() ? frame_.titleEn : frame_.titleJa),
                                  frame_.statusBar ? layout::kStatusBarH : 0);
        placeTitle_ = &title.ribbon;
        placeTitleLabel_ = &title.label;
    }
    if (frame_.statusBar && frame_.bottomBar) {
        content_ = &layout::AddContentArea(root, frame_.contentName);
        if (!titled) content_->offsetMax.y += layout::kPlaceTitleH;
    } else {
        content_ = &root;
    }
    if (frame_.fade || frame_.bottomBar || frame_.escapePanel) shell_.Build(frame_.bottomBar, frame_.escapePanel);
}

Widget& StandardScreen::Overlay(Widget& panel) {
    // A panel declared twice keeps its first place in the order.
    if (std::find(overlays_.begin(), overlays_.end(), &panel) == overlays_.end()) overlays_.push_back(&panel);
    if (opened_) ArrangeLayers();
    return panel;
}

void StandardScreen::ArrangeLayers() {
    // The status bar comes after the content: the floating amounts its
    // counters hang below it must not vanish under the place title or a list.
    auto layer = [this](const std::unique_ptr<Widget>& w) -> std::size_t {
        if (w->name == "image_Fade") return overlays_.size() + 4;
        if (w->name == "EscapePanel") return overlays_.size() + 3;
        auto it = std::find(overlays_.begin(), overlays_.end(), w.get());
        if (it != overlays_.end()) return 3 + static_cast<std::size_t>(it - overlays_.begin());
        if (w->name == "BtnPanel") return 2;
        if (w->name == "StatePanel") return 1;
        return 0;
    };
    auto& kids = Root().children;
    std::stable_sort(kids.begin(), kids.end(), [&](const auto& a, const auto& b) { return layer(a) < layer(b); });
}

bool StandardScreen::ConsumeFirstHelp(const std::string& tag) {
    DataStorage& d = ctx_.data;
    const std::size_t at = d.HelpFlg.find(tag);
    // The empty tag needs its own test, because find reports it at position 0 of any string.
    if (tag.empty() || at == std::string::npos) return false;
    d.HelpFlg.erase(at, tag.size());
    d.Save("HelpFlg");
    return true;
}

void StandardScreen::Refuse(Shortage what) {
    refusal_.Show(Sequences(), ShortageText(what, ctx_.data));
    ctx_.audio.PlaySound(kRefusalSound, ctx_.data.sound_volume);
}

void StandardScreen::Pause() {
    // The hook runs first so that preferences it writes are part of the save.
    OnPause();
    ctx_.prefs.Save();
}

void StandardScreen::Close() {
    OnClose();
    ctx_.prefs.Save();
}

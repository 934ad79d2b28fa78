// SPDX-License-Identifier: MIT
#include "kit/PlaceholderScreen.h"

#include "kit/Palette.h"
#include "kit/Scenes.h"

namespace {
FrameSpec PlaceholderFrame(const std::string& sceneName) {
    FrameSpec f = PlaceFrame(sceneName, "Back/back_wood");
    f.escapePanel = sceneName == scenes::kHome;
    return f;
}
}  // namespace

PlaceholderScreen::PlaceholderScreen(Context& ctx, const std::string& sceneName)
    : StandardScreen(ctx, sceneName, PlaceholderFrame(sceneName)) {}

void PlaceholderScreen::BuildContent() {
    Widget& card = Content().AddPanel("NamePanel").At(0.5f, 0.5f, 520, 200);
    card.look = Look::Card;
    card.color = palette::kParchment;
    // The place's name, as its title ribbon shows it.
    const std::string place = Data().Tr(Frame().titleEn, Frame().titleJa.empty() ? Frame().titleEn : Frame().titleJa);
    card.AddText("SceneText", place, 34).Anchors(0, 0.45f, 1, 1).Offsets(10, 0, -10, -10).WithColor(colors::DarkText).bold = true;
    card.AddText("SoonText", Data().Tr("Coming soon", "準備中"), 28)
        .Anchors(0, 0, 1, 0.45f)
        .Offsets(10, 10, -10, 0)
        .WithColor(colors::DarkText);
}

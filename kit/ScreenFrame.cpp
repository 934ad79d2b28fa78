// SPDX-License-Identifier: MIT
#include "kit/ScreenFrame.h"

#include <algorithm>

namespace layout {

Widget& AddContentArea(Widget& root, const std::string& name) {
    Widget& c = root.AddPanel(name).Anchors(0, kBottomBar, 1, 1).Offsets(0, 0, 0, -(kStatusBarH + kPlaceTitleH));
    c.color = colors::Clear;
    return c;
}

PlaceTitle AddPlaceTitle(Widget& root, const std::string& text, float fromTop) {
    Widget& t = root.AddPanel("PlaceTitle").Anchors(0, 1, 1, 1).Offsets(0, -(fromTop + kPlaceTitleH), 0, -fromTop);
    t.look = Look::Ribbon;
    t.color = palette::kRibbon;
    Widget& label = t.AddText("Text", text, 32).Fill(4).WithColor(palette::kGold);
    label.bold = true;
    return {t, label};
}

namespace {
float ModalCentre(Widget& root, float height) {
    // On a screen with a status bar a window stays below it, and below the
    // place title too when it fits there, so neither is cut in half.
    if (!root.Find("StatePanel")) return 0.5f;
    constexpr float kMargin = 8;
    const float belowTitle = kCanvasH - kStatusBarH - kPlaceTitleH;
    const float free = height + 2 * kMargin <= belowTitle ? belowTitle : kCanvasH - kStatusBarH;
    return free / 2 / kCanvasH;
}
}  // namespace

ModalWindow AddModal(Widget& root, const std::string& name, float width, float height) {
    const float centre = ModalCentre(root, height);
    Widget& shade = root.AddPanel(name).Fill();
    shade.color = Color::Rgb255(0, 0, 0, 150);
    shade.shown = false;
    Widget& win = shade.AddPanel("Window").At(0.5f, centre, width, height);
    win.look = Look::DarkWindow;
    win.color = palette::kWood;
    return {shade, win};
}

ModalWindow AddHelpModal(Widget& root, float width, float height) {
    ModalWindow modal = AddModal(root, "HelpPanel", width, height);
    const float bottom = kBottomBar * kCanvasH, top = kCanvasH - kStatusBarH - kPlaceTitleH;
    modal.window.At(0.5f, (bottom + top) / 2 / kCanvasH, width, std::min(height, kHelpMaxH));
    return modal;
}

Widget& AddModalWindow(Widget& root, const std::string& name, float width, float height) {
    return AddModal(root, name, width, height).window;
}

}  // namespace layout

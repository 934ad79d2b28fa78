// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/Palette.h"
#include "platform/Widget.h"

// Canvas and the standard frame of a screen with status bar and bottom bar.
namespace layout {
constexpr float kCanvasW = 640;
constexpr float kCanvasH = 1136;
constexpr float kBottomBar = 0.1f;  // the bottom tenth
constexpr float kStatusBarH = 150;  // StatusBar::kHeight
constexpr float kPlaceTitleH = 64;  // the screen's title ribbon below it
// The content area between the place title and the bottom bar.
Widget& AddContentArea(Widget& root, const std::string& name = "ContentPanel");
// The place title ribbon ("Quest" / "クエスト"), `fromTop` below the top of
// the canvas: under the status bar, or at the very top without one.
struct PlaceTitle {
    Widget& ribbon;
    Widget& label;
};
PlaceTitle AddPlaceTitle(Widget& root, const std::string& text, float fromTop = kStatusBarH);
// A full-screen shade and the dark window "Window" on it.
struct ModalWindow {
    Widget& shade;
    Widget& window;
    void Show() const { shade.shown = true; }
    void Hide() const { shade.shown = false; }
};
// A full-screen shade named `name`, hidden, holding a dark window "Window"
// of the given size. On a screen with a status bar the window is centred
// below it (and below the place title when it fits).
ModalWindow AddModal(Widget& root, const std::string& name, float width, float height);
// The same, for a caller that only fills the window.
// A screen's help, "HelpPanel": the shade covers both bars, and the window
// (at most kHelpMaxH tall) stands between the place title and the bottom
// bar, alike on every screen.
constexpr float kHelpMaxH = 792;
ModalWindow AddHelpModal(Widget& root, float width, float height);
Widget& AddModalWindow(Widget& root, const std::string& name, float width, float height);
}  // namespace layout

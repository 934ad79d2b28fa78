#pragma once
#include <string>

#include "platform/Widget.h"

// Canvas and the standard frame of a screen with status bar and bottom bar.
namespace layout {
constexpr float kCanvasW = 640;
constexpr float kCanvasH = 1136;
constexpr float kBottomBar = 0.1f;           // the bottom tenth
constexpr float kStatusBarH = 150;           // StatusBar::kHeight
constexpr float kPlaceTitleH = 64;           // the screen's title ribbon below it
// The content area between the place title and the bottom bar.
Widget& AddContentArea(Widget& root, const std::string& name = "ContentPanel");
// The place title ribbon ("Quest" / "クエスト") under the status bar.
Widget& AddPlaceTitle(Widget& root, const std::string& text);
// A centred dialog window with a message and up to two buttons, hidden.
Widget& AddDialog(Widget& root, const std::string& name, float width = 560, float height = 380);
}  // namespace layout

// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "platform/TextMeasure.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// The widgets of the day-end screen, built once with their fixed labels in
// the current language; the controller binds the buttons and fills values.
namespace DayEndLayout {

inline constexpr float kRowHeight = 150;
// Left edge of a row's rebirth mark inside the 120-wide portrait.
inline constexpr float kRebirthLeft = 44;
inline constexpr int kLogFontSize = 24;
inline constexpr float kLogTextWidth = 560;

// The handlers the kit's dialogs take when they are built.
struct Handlers {
    std::function<void()> endConfYes, endConfNo;
};
// Everything above the frame's background, in drawing order.
void Build(Widget& root, const DataStorage& data, const Handlers& on);
// The height of a battle-log row showing `line`: the lines the font wraps it
// to when `measure` is given, the estimate from its letters otherwise.
float LogRowHeight(const std::string& line, TextMeasure* measure);
// A quest row named `name`, still empty.
Widget& AddResultNode(Widget& content, const std::string& name, const DataStorage& data);

}  // namespace DayEndLayout

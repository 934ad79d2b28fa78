// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"

// The forest's widgets by name: the breath counter, the level and help
// buttons, the field, the pantry and the harvest button. Texts are left
// empty; the controller writes them in the player's language.
namespace forest_layout {
// The field where pop-ups appear, across the content area, and one pop-up's
// size: pop-ups are drawn inside it, so the field's half extents less half a
// pop-up (and its number label) bound where one may land.
constexpr float kFieldInset = 16, kFieldTop = 520, kFieldBottom = 86;
constexpr float kPopUpSize = 76, kPopUpLabelReach = 8;
// Into the content area between the place title and the bottom bar.
void BuildContent(Widget& content);
}  // namespace forest_layout

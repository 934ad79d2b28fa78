// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"

// The forest's widgets, built once and handed to the controller as handles:
// the breath counter, the level and help buttons, the field, the pantry and
// the harvest button. Texts are left empty; the controller writes them in
// the player's language.
namespace ForestLayout {
// The field where pop-ups appear, across the content area, and one pop-up's
// size: pop-ups are drawn inside it, so the field's half extents less half a
// pop-up (and its number label) bound where one may land.
constexpr float kFieldInset = 16, kFieldTop = 520, kFieldBottom = 86;
constexpr float kPopUpSize = 76, kPopUpLabelReach = 8;
constexpr int kPantryLooks = 5;  // BtnPantry1..5, from empty to full

// The strip along the top: the Breath of life counter, the extension and help buttons.
struct SiteBar {
    Widget& breath;
    Widget& breathName;
    Widget& breathCount;
    Widget& levelUp;
    Widget& levelUpText;
    Widget& helpOpen;
};

struct Pantry {
    Widget* buttons[kPantryLooks];  // one shows, as full as the pantry
    Widget& title;
    Widget& count;  // "120 / 300"
    Widget& hint;
};

struct Content {
    SiteBar site;
    Widget& field;   // PopFoodPanel
    Widget& figure;  // the fairy walking on it
    Pantry pantry;
    Widget& harvest;  // BtnHarvest
    Widget& harvestText;
};

// Into the content area between the place title and the bottom bar.
Content BuildContent(Widget& content);
}  // namespace ForestLayout

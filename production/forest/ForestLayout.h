#pragma once
#include "platform/Widget.h"

// The forest's widgets by name: the breath counter, the level and help
// buttons, the field, the pantry, the harvest button and the three panels.
// Texts are left empty; the controller writes them in the player's language.
namespace forest_layout {
// Between the place title and the bottom bar.
void BuildContent(Widget& root);
// The level panel, its confirmation and the help, over everything but the fade.
void BuildPanels(Widget& root);
}  // namespace forest_layout

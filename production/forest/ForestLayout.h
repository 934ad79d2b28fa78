#pragma once
#include "platform/Widget.h"

// The forest's widgets by name: the breath counter, the level and help
// buttons, the field, the pantry and the harvest button. Texts are left
// empty; the controller writes them in the player's language.
namespace forest_layout {
// Into the content area between the place title and the bottom bar.
void BuildContent(Widget& content);
}  // namespace forest_layout

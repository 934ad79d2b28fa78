// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"

namespace kit {

// A thin bar along the right edge of a vertical scroll view that shows where
// the view is in its content, so a player knows there is more below. Hidden
// while everything fits. Every layout of the screen places it.
Widget& AddScrollBar(Widget& view);
// Places the thumb for the view's current scroll; `root` is the screen's
// root, whose layout gives the view's height.
void UpdateScrollBar(Widget& root, Widget& view);

}  // namespace kit

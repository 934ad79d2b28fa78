// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "platform/Widget.h"

// What a finger at `p` (canvas units) lands on in a laid-out tree: the
// innermost widget with a handler or a control under the topmost widget
// that stops the pointer, or null. `scrollView` gets the scroll view the
// finger is over, if any. The desktop front end and the driver's taps at a
// point share this.
Widget* HitTest(const std::vector<Placed>& placed, Vec2 p, Widget** scrollView);

// Whether `w` has a click or press handler.
bool HasTouchHandlers(const Widget& w);
// Sliders, drop-downs and input fields.
bool IsControl(const Widget& w);

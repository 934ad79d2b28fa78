#pragma once
#include "platform/Widget.h"

// A screen's help: the hidden shade `HelpPanel` with a window holding
// `TitleText`, `HelpText` (left-aligned, from the top) and `BtnHelpClose`.
// The screen writes the texts and binds the button.
namespace help_window {
Widget& Build(Widget& root, float width = 580, float height = 640);
}  // namespace help_window

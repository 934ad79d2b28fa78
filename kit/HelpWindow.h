// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

#include "platform/Widget.h"
#include "state/DataStorage.h"

// A screen's help: the hidden shade `HelpPanel` with a window holding
// `TitleText` ("- Help -"), `HelpText` (left-aligned, from the top; the
// screen writes it) and the close button `BtnHelpClose`.
namespace help_window {
Widget& Build(Widget& root, const DataStorage& data, std::function<void()> onClose, float width = 580,
              float height = 640);
}  // namespace help_window

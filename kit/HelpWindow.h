// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

#include "kit/ScreenFrame.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// A screen's help: the hidden shade `HelpPanel` with a window holding
// `TitleText` ("- Help -"), `HelpText` (left-aligned, from the top; the
// screen writes it) and the close button `BtnHelpClose`.
namespace help_window {

struct HelpWindow {
    layout::ModalWindow modal;
    Widget& title;
    Widget& text;
    Widget& close;
    void Show() const { modal.Show(); }
    void Hide() const { modal.Hide(); }
    operator Widget&() const { return modal.shade; }
};

HelpWindow Build(Widget& root, const DataStorage& data, std::function<void()> onClose, float width = 580, float height = 640);
}  // namespace help_window

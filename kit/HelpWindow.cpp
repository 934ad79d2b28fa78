// SPDX-License-Identifier: MIT
#include "kit/HelpWindow.h"

#include "kit/Dialogs.h"
#include "kit/Palette.h"

namespace help_window {

HelpWindow Build(Widget& root, const DataStorage& data, std::function<void()> onClose, float width, float height) {
    const layout::ModalWindow modal = layout::AddHelpModal(root, width, height);
    Widget& win = modal.window;
    Widget& title = win.AddText("TitleText", data.Tr("- Help -", "- ヘルプ -"), 32)
                        .Anchors(0, 1, 1, 1)
                        .Offsets(16, -80, -16, -20)
                        .WithColor(palette::kGold);
    title.bold = true;
    Widget& text = win.AddText("HelpText", "", 26).Anchors(0, 0, 1, 1).Offsets(28, 120, -28, -96);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    Widget& close = kit::AddCloseButton(win, data, std::move(onClose), "BtnHelpClose");
    return {modal, title, text, close};
}

}  // namespace help_window

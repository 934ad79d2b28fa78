// SPDX-License-Identifier: MIT
#include "kit/Dialogs.h"

#include "kit/ScreenFrame.h"

namespace kit {

ConfirmDialog AddConfirmDialog(Widget& root, const std::string& name, ConfirmSpec ask) {
    const layout::ModalWindow modal = layout::AddModal(root, name, ask.width, ask.height);
    Widget& win = modal.window;
    Widget& message = win.AddText("MsgText", "", 28).Anchors(0, 0.35f, 1, 1).Offsets(24, 0, -24, -20);
    Widget& yes = win.AddButton("BtnYes").Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 24, 0, 104);
    Widget& yesText = yes.AddText("Text", " ").Fill(6);
    Widget& no = win.AddButton("BtnNo").Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 24, 0, 104);
    Widget& noText = no.AddText("Text", " ").Fill(6);
    no.look = Look::SecondaryButton;
    Widget* title = nullptr;
    if (!ask.title.empty()) {
        title = &win.AddText("TitleText", ask.title, 30).Anchors(0, 1, 1, 1).Offsets(20, -72, -20, -16);
        title->color = palette::kGold;
        title->bold = true;
        message.offsetMax.y = -72;
    }
    ConfirmDialog dialog{modal.shade, win, title, message, yes, yesText, no, noText};
    message.text = ask.message;
    dialog.yesText.text = ask.yes;
    dialog.noText.text = ask.no;
    yes.onClick = std::move(ask.onYes);
    if (ask.onNo) {
        no.onClick = std::move(ask.onNo);
    } else {
        Widget* s = &modal.shade;
        no.onClick = [s] { s->shown = false; };
    }
    return dialog;
}

Widget& AddCloseButton(Widget& parent, const std::string& name) {
    Widget& b = parent.AddButton(name, " ").Anchors(0.5f, 0, 0.5f, 0).Offsets(-150, 20, 150, 96);
    b.look = Look::SecondaryButton;
    return b;
}

Widget& AddCloseButton(Widget& parent, const DataStorage& data, std::function<void()> onClose, const std::string& name) {
    return WireCloseButton(AddCloseButton(parent, name), data, std::move(onClose));
}

Widget& WireCloseButton(Widget& button, const DataStorage& data, std::function<void()> onClose) {
    const std::string label = data.Tr("Close", "とじる");
    // An existing Text child is rewritten rather than doubled, so a button can be wired again.
    if (Widget* text = button.Find("Text")) text->text = label;
    else button.AddText("Text", label).Fill(6);
    button.onClick = std::move(onClose);
    return button;
}

}  // namespace kit

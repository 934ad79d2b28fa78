/*
 * Builds the yes/no dialog and the close button that other windows share. The dialog is laid out
 * with blank texts first, then adjusted for a title, and last given its texts and callbacks. The
 * close button comes unlabelled or labelled, the second being the first passed through
 * WireCloseButton.
 */
#include "kit/Dialogs.h"

#include "kit/ScreenFrame.h"

namespace kit {

Widget& AddConfirmDialog(Widget& root, const std::string& name, ConfirmSpec ask) {
    Widget& win = layout::AddModalWindow(root, name, ask.width, ask.height);
    Widget& shade = *win.parent;
    win.AddText("MsgText", "", 28).Anchors(0, 0.35f, 1, 1).Offsets(24, 0, -24, -20);
    win.AddButton("BtnYes", " ").Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 24, 0, 104);
    win.AddButton("BtnNo", " ").Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;
    if (!ask.title.empty()) {
        Widget& title = win.AddText("TitleText", ask.title, 30).Anchors(0, 1, 1, 1).Offsets(20, -72, -20, -16);
        title.color = palette::kGold;
        title.bold = true;
        // Lowers the message's top edge from 20 to 72 below the window's top, where the title
        // strip ends, so the two do not overlap.
        win.Child("MsgText").offsetMax.y = -72;
    }
    win.Child("MsgText").text = ask.message;
    win.Child("BtnYes/Text").text = ask.yes;
    win.Child("BtnNo/Text").text = ask.no;
    win.Child("BtnYes").onClick = std::move(ask.onYes);
    if (ask.onNo) {
        win.Child("BtnNo").onClick = std::move(ask.onNo);
    } else {
        // Without an onNo the button hides the shade itself, so the shade must stay at this
        // address while the button can be clicked.
        Widget* s = &shade;
        win.Child("BtnNo").onClick = [s] { s->shown = false; };
    }
    return shade;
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

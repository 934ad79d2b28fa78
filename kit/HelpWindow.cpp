#include "kit/HelpWindow.h"

#include "kit/Palette.h"
#include "kit/ScreenFrame.h"

namespace help_window {

Widget& Build(Widget& root, float width, float height) {
    Widget& win = layout::AddModalWindow(root, "HelpPanel", width, height);
    Widget& title = win.AddText("TitleText", "", 32).Anchors(0, 1, 1, 1).Offsets(16, -80, -16, -20).WithColor(palette::kGold);
    title.bold = true;
    Widget& text = win.AddText("HelpText", "", 26).Anchors(0, 0, 1, 1).Offsets(28, 130, -28, -96);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    win.AddButton("BtnHelpClose", " ").Anchors(0.25f, 0, 0.75f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;
    return *win.parent;
}

}  // namespace help_window

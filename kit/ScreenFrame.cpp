#include "kit/ScreenFrame.h"

namespace layout {

Widget& AddContentArea(Widget& root, const std::string& name) {
    Widget& c = root.AddPanel(name).Anchors(0, kBottomBar, 1, 1).Offsets(0, 0, 0, -(kStatusBarH + kPlaceTitleH));
    c.color = colors::Clear;
    return c;
}

Widget& AddPlaceTitle(Widget& root, const std::string& text) {
    Widget& t = root.AddPanel("PlaceTitle").Anchors(0, 1, 1, 1).Offsets(0, -(kStatusBarH + kPlaceTitleH), 0, -kStatusBarH);
    t.look = Look::Ribbon;
    t.color = palette::kRibbon;
    t.AddText("Text", text, 32).Fill(4).WithColor(palette::kGold).bold = true;
    return t;
}

Widget& AddModalWindow(Widget& root, const std::string& name, float width, float height) {
    Widget& shade = root.AddPanel(name).Fill();
    shade.color = Color::Rgb255(0, 0, 0, 150);
    shade.shown = false;
    Widget& win = shade.AddPanel("Window").At(0.5f, 0.5f, width, height);
    win.look = Look::DarkWindow;
    win.color = palette::kWood;
    return win;
}

Widget& AddDialog(Widget& root, const std::string& name, float width, float height) {
    Widget& win = AddModalWindow(root, name, width, height);
    Widget& shade = *win.parent;
    win.AddText("MsgText", "", 28).Anchors(0, 0.35f, 1, 1).Offsets(24, 0, -24, -20);
    win.AddButton("BtnYes", " ").Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 24, 0, 104);
    Widget& no = win.AddButton("BtnNo", " ").Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 24, 0, 104);
    no.look = Look::SecondaryButton;
    return shade;
}

}  // namespace layout

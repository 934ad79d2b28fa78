#include "kit/LevelUpPanels.h"

#include "kit/Palette.h"
#include "kit/ScreenFrame.h"

namespace level_up_panels {

namespace {
Widget& Label(Widget& parent, const std::string& name, int size, Color color = colors::White) {
    Widget& t = parent.AddText(name, "", size);
    t.color = color;
    return t;
}

void LevelButton(Widget& win, const std::string& name, float top, const std::string& material) {
    Widget& b = win.AddButton(name).Anchors(0, 1, 1, 1).Offsets(24, top - 260, -24, top);
    b.look = Look::SecondaryButton;
    Label(b, "Title", 26, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -58, -16, -8).bold = true;
    Label(b, "Text", 24).Anchors(0, 1, 1, 1).Offsets(16, -116, -16, -60);
    Label(b, "Necessary", 22).Anchors(0, 0, 1, 0).Offsets(20, 92, -16, 132).Align(TextAlign::Left);
    b.AddImage("MoneyImage", "Icon/money").Anchors(0, 0, 0, 0).Offsets(30, 20, 90, 80);
    Label(b, "MoneyText", 28).Anchors(0, 0, 0.55f, 0).Offsets(96, 20, 0, 80).Align(TextAlign::Left);
    b.AddImage("MaterialImage", material).Anchors(0.55f, 0, 0.55f, 0).Offsets(10, 20, 70, 80);
    Label(b, "MaterialText", 28).Anchors(0.55f, 0, 1, 0).Offsets(76, 20, -10, 80).Align(TextAlign::Left);
}
}  // namespace

void Build(Widget& root, const std::string& materialSprite) {
    Widget& lv = layout::AddModalWindow(root, "LevelUpPanel", 600, 800);
    Label(lv, "TitleText", 30, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -84, -16, -20).bold = true;
    LevelButton(lv, "BtnLevelUp1", -100, materialSprite);
    LevelButton(lv, "BtnLevelUp2", -380, materialSprite);
    lv.AddButton("BtnLevelUpClose", " ").Anchors(0.25f, 0, 0.75f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;

    Widget& conf = layout::AddModalWindow(root, "LevelUpConfPanel", 580, 500);
    Label(conf, "TitleText", 28, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -84, -16, -20).bold = true;
    Label(conf, "Text", 24).Anchors(0, 1, 1, 1).Offsets(24, -150, -24, -88);
    Label(conf, "Necessary", 24).Anchors(0, 1, 1, 1).Offsets(40, -200, -24, -156).Align(TextAlign::Left);
    conf.AddImage("MoneyImage", "Icon/money").Anchors(0, 1, 0, 1).Offsets(40, -280, 100, -220);
    Label(conf, "MoneyText", 30).Anchors(0, 1, 0.55f, 1).Offsets(106, -280, 0, -220).Align(TextAlign::Left);
    conf.AddImage("MaterialImage", materialSprite).Anchors(0.55f, 1, 0.55f, 1).Offsets(10, -280, 70, -220);
    Label(conf, "MaterialText", 30).Anchors(0.55f, 1, 1, 1).Offsets(76, -280, -10, -220).Align(TextAlign::Left);
    conf.AddButton("BtnYes", " ").Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 24, 0, 104);
    conf.AddButton("BtnNo", " ").Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;
}

}  // namespace level_up_panels

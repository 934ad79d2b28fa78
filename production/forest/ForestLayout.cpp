#include "production/forest/ForestLayout.h"

#include <string>

#include "kit/Palette.h"
#include "kit/ScreenFrame.h"

namespace forest_layout {

namespace {
Widget& Label(Widget& parent, const std::string& name, int size, Color color = colors::White) {
    Widget& t = parent.AddText(name, "", size);
    t.color = color;
    return t;
}

// One of the level panel's two buttons: title, description, "Necessary",
// the money line and the breath line.
void LevelButton(Widget& win, const std::string& name, float top) {
    Widget& b = win.AddButton(name).Anchors(0, 1, 1, 1).Offsets(24, top - 250, -24, top);
    b.look = Look::SecondaryButton;
    Label(b, "Title", 26, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -56, -16, -8).bold = true;
    Label(b, "Text", 24).Anchors(0, 1, 1, 1).Offsets(16, -110, -16, -58);
    Label(b, "Necessary", 22).Anchors(0, 0, 1, 0).Offsets(20, 90, -16, 130).Align(TextAlign::Left);
    b.AddImage("MoneyImage", "Icon/money").Anchors(0, 0, 0, 0).Offsets(40, 20, 100, 80);
    Label(b, "MoneyText", 28).Anchors(0, 0, 0.5f, 0).Offsets(104, 20, 0, 80).Align(TextAlign::Left);
    b.AddImage("BreathImage", "Item/013").Anchors(0.5f, 0, 0.5f, 0).Offsets(20, 20, 80, 80);
    Label(b, "BreathText", 28).Anchors(0.5f, 0, 1, 0).Offsets(84, 20, -10, 80).Align(TextAlign::Left);
}
}  // namespace

void BuildContent(Widget& root) {
    Widget& content = layout::AddContentArea(root);

    Widget& breath = content.AddPanel("BreathPanel").Anchors(0, 1, 0, 1).Offsets(12, -76, 352, -8);
    breath.look = Look::DarkWindow;
    breath.color = palette::kWood;
    breath.AddImage("Image", "Item/013").Anchors(0, 0, 0, 1).Offsets(6, 4, 66, -4);
    Label(breath, "NameText", 22, palette::kGold).Anchors(0, 0.5f, 1, 1).Offsets(72, 0, -8, -2).Align(TextAlign::Left);
    Label(breath, "CountText", 26).Anchors(0, 0, 1, 0.55f).Offsets(72, 2, -12, 0).Align(TextAlign::Right);

    Widget& level = content.AddButton("BtnLevelUp", " ").Anchors(1, 1, 1, 1).Offsets(-276, -76, -84, -8);
    level.Child("Text").fontSize = 26;
    Widget& help = content.AddButton("BtnHelpOpen", "?").Anchors(1, 1, 1, 1).Offsets(-76, -76, -8, -8);
    help.look = Look::SecondaryButton;
    help.Child("Text").fontSize = 34;

    Widget& field = content.AddPanel("PopFoodPanel").Anchors(0, 1, 1, 1).Offsets(16, -520, -16, -86);
    field.look = Look::Plain;
    field.color = Color::Rgb255(40, 90, 40, 70);
    field.AddImage("Figure", "Guild/figure05").At(0.5f, 0.5f, 96, 96);

    Widget& pantry = content.AddPanel("PantryPanel").Anchors(0, 0, 1, 0).Offsets(16, 8, -16, 280);
    pantry.look = Look::DarkWindow;
    pantry.color = palette::kWood;
    for (int i = 1; i <= 5; ++i) {
        Widget& b = pantry.AddButton("BtnPantry" + std::to_string(i)).Anchors(0, 0, 0, 1).Offsets(10, 10, 290, -10);
        b.look = Look::Plain;
        b.preserveAspect = true;
    }
    Label(pantry, "TitleText", 26, palette::kGold).Anchors(0, 1, 1, 1).Offsets(300, -60, -12, -12).Align(TextAlign::Left);
    Label(pantry, "Text", 30).Anchors(0, 1, 1, 1).Offsets(300, -110, -12, -62).Align(TextAlign::Left).bold = true;
    Label(pantry, "HintText", 22).Anchors(0, 1, 1, 1).Offsets(300, -150, -12, -112).Align(TextAlign::Left);

    Widget& harvest = pantry.AddButton("BtnHarvest", " ").Anchors(1, 0, 1, 0).Offsets(-250, 16, -14, 106);
    harvest.Child("Text").fontSize = 30;
    harvest.Child("Text").bold = true;
}

void BuildPanels(Widget& root) {
    Widget& lv = layout::AddModalWindow(root, "LevelUpPanel", 600, 780);
    Label(lv, "TitleText", 30, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -80, -16, -20).bold = true;
    LevelButton(lv, "BtnLevelUp1", -100);
    LevelButton(lv, "BtnLevelUp2", -370);
    lv.AddButton("BtnLevelUpClose", " ").Anchors(0.25f, 0, 0.75f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;

    Widget& conf = layout::AddModalWindow(root, "LevelUpConfPanel", 580, 500);
    Label(conf, "TitleText", 28, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -80, -16, -20).bold = true;
    Label(conf, "Text", 24).Anchors(0, 1, 1, 1).Offsets(24, -150, -24, -86);
    Label(conf, "Necessary", 24).Anchors(0, 1, 1, 1).Offsets(40, -200, -24, -156).Align(TextAlign::Left);
    conf.AddImage("MoneyImage", "Icon/money").Anchors(0, 1, 0, 1).Offsets(60, -270, 120, -210);
    Label(conf, "MoneyText", 30).Anchors(0, 1, 0.5f, 1).Offsets(124, -270, 0, -210).Align(TextAlign::Left);
    conf.AddImage("BreathImage", "Item/013").Anchors(0.5f, 1, 0.5f, 1).Offsets(20, -270, 80, -210);
    Label(conf, "BreathText", 30).Anchors(0.5f, 1, 1, 1).Offsets(84, -270, -10, -210).Align(TextAlign::Left);
    conf.AddButton("BtnYes", " ").Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 24, 0, 104);
    conf.AddButton("BtnNo", " ").Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;

    Widget& help = layout::AddModalWindow(root, "HelpPanel", 580, 640);
    Label(help, "TitleText", 32, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -80, -16, -20).bold = true;
    Widget& text = Label(help, "HelpText", 26).Anchors(0, 0, 1, 1).Offsets(28, 130, -28, -96);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    help.AddButton("BtnHelpClose", " ").Anchors(0.25f, 0, 0.75f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;
}

}  // namespace forest_layout

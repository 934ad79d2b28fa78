#include "production/forest/ForestLayout.h"

#include <string>

#include "kit/Palette.h"

namespace forest_layout {

namespace {
Widget& Label(Widget& parent, const std::string& name, int size, Color color = colors::White) {
    Widget& t = parent.AddText(name, "", size);
    t.color = color;
    return t;
}

}  // namespace

void BuildContent(Widget& content) {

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

}  // namespace forest_layout

// SPDX-License-Identifier: MIT
#include "production/forest/ForestLayout.h"

#include <string>

#include "kit/LevelUpPanels.h"
#include "kit/Palette.h"

namespace forest_layout {

void BuildContent(Widget& content) {
    level_up_panels::AddSiteBar(content, "BreathPanel", "Item/013");

    Widget& field = content.AddPanel("PopFoodPanel").Anchors(0, 1, 1, 1).Offsets(kFieldInset, -kFieldTop, -kFieldInset, -kFieldBottom);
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
    Widget& title = pantry.AddText("TitleText", "", 26).WithColor(palette::kGold);
    title.Anchors(0, 1, 1, 1).Offsets(300, -60, -12, -12).Align(TextAlign::Left);
    pantry.AddText("Text", "", 30).Anchors(0, 1, 1, 1).Offsets(300, -110, -12, -62).Align(TextAlign::Left).bold = true;
    pantry.AddText("HintText", "", 22).Anchors(0, 1, 1, 1).Offsets(300, -150, -12, -112).Align(TextAlign::Left);

    Widget& harvest = pantry.AddButton("BtnHarvest", " ").Anchors(1, 0, 1, 0).Offsets(-250, 16, -14, 106);
    harvest.Child("Text").fontSize = 30;
    harvest.Child("Text").bold = true;
}

}  // namespace forest_layout

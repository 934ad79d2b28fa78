// SPDX-License-Identifier: MIT
#include "production/forest/ForestLayout.h"

#include <string>

#include "kit/LabelledButton.h"
#include "kit/LevelUpPanels.h"
#include "kit/Palette.h"

namespace ForestLayout {

namespace {
SiteBar BuildSiteBar(Widget& content) {
    const level_up_panels::SiteBar bar = level_up_panels::AddSiteBar(content, "BreathPanel", "Item/013");
    return {bar.counter, bar.name, bar.count, bar.levelUp.button, bar.levelUp.text, bar.help.button};
}
}  // namespace

Content BuildContent(Widget& content) {
    const SiteBar site = BuildSiteBar(content);

    Widget& field =
        content.AddPanel("PopFoodPanel").Anchors(0, 1, 1, 1).Offsets(kFieldInset, -kFieldTop, -kFieldInset, -kFieldBottom);
    field.look = Look::Plain;
    field.color = Color::Rgb255(40, 90, 40, 70);
    Widget& figure = field.AddImage("Figure", "Guild/figure05").At(0.5f, 0.5f, 96, 96);

    Widget& pantry = content.AddPanel("PantryPanel").Anchors(0, 0, 1, 0).Offsets(16, 8, -16, 280);
    pantry.look = Look::DarkWindow;
    pantry.color = palette::kWood;
    Widget* buttons[kPantryLooks];
    for (int i = 1; i <= kPantryLooks; ++i) {
        Widget& b = pantry.AddButton("BtnPantry" + std::to_string(i)).Anchors(0, 0, 0, 1).Offsets(10, 10, 290, -10);
        b.look = Look::Plain;
        b.preserveAspect = true;
        buttons[i - 1] = &b;
    }
    Widget& title = pantry.AddText("TitleText", "", 26).WithColor(palette::kGold);
    title.Anchors(0, 1, 1, 1).Offsets(300, -60, -12, -12).Align(TextAlign::Left);
    Widget& count = pantry.AddText("Text", "", 30).Anchors(0, 1, 1, 1).Offsets(300, -110, -12, -62).Align(TextAlign::Left);
    count.bold = true;
    Widget& hint = pantry.AddText("HintText", "", 22).Anchors(0, 1, 1, 1).Offsets(300, -150, -12, -112).Align(TextAlign::Left);

    const kit::LabelledButton harvest = kit::AddLabelledButton(pantry, "BtnHarvest", " ", 30);
    harvest.button.Anchors(1, 0, 1, 0).Offsets(-250, 16, -14, 106);
    harvest.text.bold = true;
    return {site,           field,
            figure,         {{buttons[0], buttons[1], buttons[2], buttons[3], buttons[4]}, title, count, hint},
            harvest.button, harvest.text};
}

}  // namespace ForestLayout

// SPDX-License-Identifier: MIT
#include "production/mine/MineLayout.h"

#include <string>

#include "kit/LevelUpPanels.h"
#include "kit/Palette.h"
#include "kit/ProgressBar.h"
#include "kit/ScreenFrame.h"
#include "production/mine/MineRules.h"

namespace mine_layout {

namespace {
constexpr float kHarvestSize = 104;

Widget& Label(Widget& parent, const std::string& name, int size, Color color = colors::White) {
    return parent.AddText(name, "", size).WithColor(color);
}

void Slot(Widget& grid, int k) {
    const int row = k / 5, col = k % 5;
    Widget& slot = grid.AddPanel("MineObject" + std::to_string(k))
                       .Anchors(col / 5.0f, row == 0 ? 0.5f : 0, (col + 1) / 5.0f, row == 0 ? 1 : 0.5f)
                       .Offsets(3, 4, -3, -4);
    slot.look = Look::DarkWindow;
    slot.color = Color::Rgb255(70, 52, 40);
    Widget& plant = slot.AddButton("ObjBtnSelect", " ").Anchors(0, 0, 1, 1).Offsets(8, 60, -8, -40);
    plant.look = Look::SecondaryButton;
    plant.Child("Text").fontSize = 24;
    Widget& grow = slot.AddButton("ObjBtnShort").At(0.5f, 0.6f, 86, 86);
    grow.look = Look::Plain;
    grow.color = colors::White;
    Widget& mine = slot.AddButton("ObjBtnMine").At(0.5f, 0.6f, kHarvestSize, kHarvestSize);
    mine.look = Look::Plain;
    mine.color = colors::White;
    kit::AddProgressBar(slot, "ObjTimeBar").Anchors(0, 0, 1, 0).Offsets(6, 8, -6, 50).Child("Text").fontSize = 20;
    Widget& bonus = slot.AddPanel("ObjBonus").Anchors(1, 1, 1, 1).Offsets(-52, -34, -2, -2);
    bonus.look = Look::Ribbon;
    bonus.color = palette::kRibbon;
    Label(bonus, "Text", 20, palette::kGold).Fill().bold = true;
    bonus.Child("Text").text = "x2";
}

}  // namespace

void FillSeedRow(Widget& node) {
    node.AddImage("Image").Anchors(0, 0, 0, 1).Offsets(8, 6, 80, -6);
    Label(node, "NameText", 24, colors::DarkText).Anchors(0, 0.5f, 1, 1).Offsets(90, 0, -110, -4).Align(TextAlign::Left);
    Label(node, "TimeText", 20, colors::DarkText).Anchors(0, 0, 1, 0.5f).Offsets(90, 4, -110, 0).Align(TextAlign::Left);
    Label(node, "CountText", 26, colors::DarkText).Anchors(1, 0, 1, 1).Offsets(-106, 0, -14, 0).Align(TextAlign::Right);
}

void SetHarvestScale(Widget& button, float scale) {
    button.At(0.5f, 0.6f, kHarvestSize * scale, kHarvestSize * scale);
}

void BuildContent(Widget& content) {
    level_up_panels::AddSiteBar(content, "SoulPanel", "Item/014");

    Widget& items = content.AddPanel("ItemPanel").Anchors(0, 1, 1, 1).Offsets(12, -210, -12, -86);
    items.look = Look::DarkWindow;
    items.color = palette::kWood;
    Label(items, "TitleText", 22, palette::kGold).Anchors(0, 1, 1, 1).Offsets(14, -38, -14, -4).Align(TextAlign::Left);
    for (int i = 0; i < mine::kOreKinds; ++i) {
        Widget& cell = items.AddPanel("Ore" + std::to_string(i)).Anchors(i / 6.0f, 0, (i + 1) / 6.0f, 0).Offsets(4, 6, -4, 84);
        cell.color = colors::Clear;
        cell.AddImage("Image", "Item/0" + std::to_string(mine::OreItem(i))).Anchors(0, 0, 0, 1).Offsets(0, 10, 52, -10);
        // The count sits low, as on every counter, so the "+1" of a harvest
        // rises into the free space above it.
        Label(cell, "Text" + std::to_string(i), 24).Anchors(0, 0, 1, 0.55f).Offsets(50, 0, 0, 0).Align(TextAlign::Right);
    }

    Widget& grid = content.AddPanel("SlotGrid").Anchors(0, 0, 1, 1).Offsets(8, 110, -8, -220);
    grid.color = colors::Clear;
    for (int k = 0; k < 10; ++k) Slot(grid, k);

    Widget& bonus = content.AddButton("BtnBonus", " ").Anchors(0.2f, 0, 0.8f, 0).Offsets(0, 12, 0, 98);
    bonus.Child("Text").fontSize = 28;
    bonus.Child("Text").bold = true;
}

Widget& BuildSeedPanel(Widget& root) {
    Widget& seeds = layout::AddModalWindow(root, "SeedPanel", 600, 860);
    Label(seeds, "TitleText", 28, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -76, -16, -16).bold = true;
    Widget& list = seeds.AddScroll("SeedList").Anchors(0, 0, 1, 1).Offsets(20, 116, -20, -86);
    list.Content()->spacing = 8;
    return *seeds.parent;
}

}  // namespace mine_layout

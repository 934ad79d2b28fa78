// SPDX-License-Identifier: MIT
#include "production/mine/MineLayout.h"

#include <string>

#include "kit/LabelledButton.h"
#include "kit/LevelUpPanels.h"
#include "kit/Palette.h"
#include "kit/ProgressBar.h"

namespace MineLayout {

namespace {
constexpr float kHarvestSize = 104;

Widget& Label(Widget& parent, const std::string& name, int size, Color color = colors::White) {
    return parent.AddText(name, "", size).WithColor(color);
}

Slot BuildSlot(Widget& grid, int k) {
    const int row = k / 5, col = k % 5;
    Widget& slot = grid.AddPanel("MineObject" + std::to_string(k))
                       .Anchors(col / 5.0f, row == 0 ? 0.5f : 0, (col + 1) / 5.0f, row == 0 ? 1 : 0.5f)
                       .Offsets(3, 4, -3, -4);
    slot.look = Look::DarkWindow;
    slot.color = Color::Rgb255(70, 52, 40);
    const kit::LabelledButton plant = kit::AddLabelledButton(slot, "ObjBtnSelect", " ", 24);
    plant.button.Anchors(0, 0, 1, 1).Offsets(8, 60, -8, -40);
    plant.button.look = Look::SecondaryButton;
    Widget& grow = slot.AddButton("ObjBtnShort").At(0.5f, 0.6f, 86, 86);
    grow.look = Look::Plain;
    grow.color = colors::White;
    Widget& harvest = slot.AddButton("ObjBtnMine").At(0.5f, 0.6f, kHarvestSize, kHarvestSize);
    harvest.look = Look::Plain;
    harvest.color = colors::White;
    const kit::ProgressBar bar = kit::BuildProgressBar(slot, "ObjTimeBar", "Fill", "Text");
    bar.track.Anchors(0, 0, 1, 0).Offsets(6, 8, -6, 50);
    bar.text.fontSize = 20;
    Widget& bonus = slot.AddPanel("ObjBonus").Anchors(1, 1, 1, 1).Offsets(-52, -34, -2, -2);
    bonus.look = Look::Ribbon;
    bonus.color = palette::kRibbon;
    Widget& mark = Label(bonus, "Text", 20, palette::kGold).Fill();
    mark.bold = true;
    mark.text = "x2";
    return {slot, plant.button, plant.text, grow, harvest, bar, bonus};
}

SiteBar BuildSiteBar(Widget& content) {
    const level_up_panels::SiteBar bar = level_up_panels::AddSiteBar(content, "SoulPanel", "Item/014");
    return {bar.counter, bar.name, bar.count, bar.levelUp.button, bar.levelUp.text, bar.help.button};
}

OreCounter BuildOre(Widget& items, int i) {
    Widget& cell = items.AddPanel("Ore" + std::to_string(i)).Anchors(i / 6.0f, 0, (i + 1) / 6.0f, 0).Offsets(4, 6, -4, 84);
    cell.color = colors::Clear;
    cell.AddImage("Image", "Item/0" + std::to_string(mine::OreItem(i))).Anchors(0, 0, 0, 1).Offsets(0, 10, 52, -10);
    // The count sits low, as on every counter, so the "+1" of a harvest
    // rises into the free space above it.
    Widget& count =
        Label(cell, "Text" + std::to_string(i), 24).Anchors(0, 0, 1, 0.55f).Offsets(50, 0, 0, 0).Align(TextAlign::Right);
    return {cell, count};
}

}  // namespace

SeedRow FillSeedRow(Widget& node) {
    Widget& image = node.AddImage("Image").Anchors(0, 0, 0, 1).Offsets(8, 6, 80, -6);
    Widget& name =
        Label(node, "NameText", 24, colors::DarkText).Anchors(0, 0.5f, 1, 1).Offsets(90, 0, -110, -4).Align(TextAlign::Left);
    Widget& time =
        Label(node, "TimeText", 20, colors::DarkText).Anchors(0, 0, 1, 0.5f).Offsets(90, 4, -110, 0).Align(TextAlign::Left);
    Widget& count =
        Label(node, "CountText", 26, colors::DarkText).Anchors(1, 0, 1, 1).Offsets(-106, 0, -14, 0).Align(TextAlign::Right);
    return {image, name, time, count};
}

void SetHarvestScale(Widget& button, float scale) { button.At(0.5f, 0.6f, kHarvestSize * scale, kHarvestSize * scale); }

Content BuildContent(Widget& content) {
    const SiteBar site = BuildSiteBar(content);

    Widget& items = content.AddPanel("ItemPanel").Anchors(0, 1, 1, 1).Offsets(12, -210, -12, -86);
    items.look = Look::DarkWindow;
    items.color = palette::kWood;
    Widget& oreTitle =
        Label(items, "TitleText", 22, palette::kGold).Anchors(0, 1, 1, 1).Offsets(14, -38, -14, -4).Align(TextAlign::Left);
    const OreCounter o0 = BuildOre(items, 0), o1 = BuildOre(items, 1), o2 = BuildOre(items, 2), o3 = BuildOre(items, 3),
                     o4 = BuildOre(items, 4), o5 = BuildOre(items, 5);
    static_assert(mine::kOreKinds == 6, "one counter per ore");

    Widget& grid = content.AddPanel("SlotGrid").Anchors(0, 0, 1, 1).Offsets(8, 110, -8, -220);
    grid.color = colors::Clear;
    static_assert(mine::kSlots == 10, "two rows of five slots");
    const Slot s0 = BuildSlot(grid, 0), s1 = BuildSlot(grid, 1), s2 = BuildSlot(grid, 2), s3 = BuildSlot(grid, 3),
               s4 = BuildSlot(grid, 4), s5 = BuildSlot(grid, 5), s6 = BuildSlot(grid, 6), s7 = BuildSlot(grid, 7),
               s8 = BuildSlot(grid, 8), s9 = BuildSlot(grid, 9);

    const kit::LabelledButton bonus = kit::AddLabelledButton(content, "BtnBonus", " ", 28);
    bonus.button.Anchors(0.2f, 0, 0.8f, 0).Offsets(0, 12, 0, 98);
    bonus.text.bold = true;
    return {site, oreTitle, {o0, o1, o2, o3, o4, o5}, {s0, s1, s2, s3, s4, s5, s6, s7, s8, s9}, bonus.button, bonus.text};
}

SeedPanel BuildSeedPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "SeedPanel", 600, 860);
    Widget& title = Label(modal.window, "TitleText", 28, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -76, -16, -16);
    title.bold = true;
    Widget& list = modal.window.AddScroll("SeedList").Anchors(0, 0, 1, 1).Offsets(20, 116, -20, -86);
    list.Content()->spacing = 8;
    Widget& close = kit::AddCloseButton(modal.window, "BtnSelectClose");
    return {modal, title, list, close};
}

ShortPanel BuildShortPanel(Widget& root, ConfirmSpec ask) {
    const kit::ConfirmDialog dialog = kit::AddConfirmDialog(root, "ShortPanel", std::move(ask));
    Widget& win = dialog.window;
    dialog.message.Anchors(0, 1, 1, 1).Offsets(20, -150, -20, -24);
    Widget& necessary = win.AddText("Necessary", "", 24).Anchors(0, 1, 1, 1).Offsets(40, -200, -24, -156);
    necessary.align = TextAlign::Left;
    win.AddImage("ManaImage", "Icon/mana").Anchors(0.3f, 1, 0.3f, 1).Offsets(0, -280, 60, -216);
    Widget& cost = win.AddText("CostText", "", 32).Anchors(0.3f, 1, 1, 1).Offsets(70, -280, -20, -216);
    cost.align = TextAlign::Left;
    cost.bold = true;
    return {dialog, necessary, cost};
}

}  // namespace MineLayout

// SPDX-License-Identifier: MIT
#include "shops/guildshop/GuildShopLayout.h"

#include <memory>

#include "kit/ScrollBar.h"
#include "kit/StatusBar.h"
#include "shops/guildshop/ShopShelves.h"

namespace GuildShopLayout {

Header BuildHeader(Widget& content, const DataStorage& d) {
    Widget& strip = content.AddPanel("HeaderStrip").Anchors(0, 1, 1, 1).Offsets(0, -kHeaderTop - kSortRow, 0, 0);
    strip.look = Look::DarkWindow;
    strip.color = palette::kWood;
    Widget& title = content.AddText("ListTitle", "", 26).Anchors(0, 1, 1, 1).Offsets(16, -kHeaderTop + 6, -16, -6);
    title.bold = true;
    Widget& back = content.AddButton("BtnBack", d.Tr("Back", "戻る"))
                       .Anchors(0, 1, 0, 1)
                       .Offsets(16, -kHeaderTop - kSortRow + 10, 150, -kHeaderTop - 6);
    back.look = Look::SecondaryButton;
    Widget& sort = content.Add(std::make_unique<Widget>("DbSort", WidgetKind::Dropdown));
    sort.Anchors(0, 1, 1, 1).Offsets(166, -kHeaderTop - kSortRow + 10, -100, -kHeaderTop - 6);
    sort.look = Look::Card;
    sort.color = palette::kParchment;
    sort.fontSize = 24;
    sort.options = {d.Tr("Item No", "アイテムNo順"), d.Tr("Price", "価格順"), d.Tr("Number of items owned", "所持数順")};
    Widget& dir =
        content.AddButton("BtnSort").Anchors(1, 1, 1, 1).Offsets(-88, -kHeaderTop - kSortRow + 10, -16, -kHeaderTop - 6);
    dir.look = Look::SecondaryButton;
    Widget& icon = dir.AddImage("Icon").Fill(8);
    return {strip, title, back, sort, dir, icon};
}

Widget& BuildList(Widget& content) {
    Widget& list = content.AddScroll("ShopList").Fill();
    kit::AddScrollBar(list);
    list.Content()->padding = 10;
    list.Content()->spacing = 8;
    return list;
}

ShelfButtons BuildShelfButtons(Widget& content, const DataStorage& d) {
    Widget& buttons = content.AddPanel("ShelfButtons").Anchors(0, 0, 1, 0).Offsets(0, 0, 0, kButtonRow);
    buttons.look = Look::DarkWindow;
    buttons.color = palette::kWood;
    Widget& replenish =
        buttons.AddButton("BtnReplenish", d.Tr("Replenish", "補充する")).Anchors(0, 0, 0.5f, 1).Offsets(16, 14, -8, -14);
    Widget& levelUp =
        buttons.AddButton("BtnLevelup", d.Tr("Add shelves", "棚の増築")).Anchors(0.5f, 0, 1, 1).Offsets(8, 14, -16, -14);
    levelUp.look = Look::SecondaryButton;
    return {buttons, replenish, levelUp};
}

SalePanel BuildSalePanel(Widget& root, const DataStorage& d) {
    const layout::ModalWindow modal = layout::AddModal(root, "SalePanel", 560, 620);
    Widget& win = modal.window;
    win.AddText("MsgTitle", d.Tr("Items were sold.", "アイテムが販売できました。"), 30)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -76, -20, -16)
        .WithColor(palette::kGold)
        .bold = true;
    win.AddImage("MoneyIcon", "Icon/money").Anchors(0.5f, 1, 0.5f, 1).Offsets(-170, -136, -126, -92);
    Widget& price = win.AddText("Price", "", 34).Anchors(0.5f, 1, 0.5f, 1).Offsets(-116, -140, 220, -88).Align(TextAlign::Left);
    price.bold = true;
    Widget& items = win.AddPanel("ItemText").Anchors(0, 0, 1, 1).Offsets(24, 120, -24, -156);
    items.look = Look::Track;
    items.color = Color::Rgb255(40, 26, 16);
    Widget& text = items.AddText("Text", "", 24).Fill(12);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    return {modal, price, text, kit::AddCloseButton(win)};
}

ConfPanel BuildConfPanel(Widget& root, const DataStorage& d, kit::CountEntry& count) {
    const kit::ConfirmDialog dialog =
        kit::AddConfirmDialog(root, "ConfPanel",
                              {.title = d.Tr("- Place the items on the shelf -", "- 棚にアイテムを陳列する -"),
                               .message = d.Tr("How many items will you place ?", "いくつ陳列しますか？"),
                               .yes = d.Tr("To place", "陳列する"),
                               .no = d.Tr("Close", "しない"),
                               .width = 580,
                               .height = 600});
    Widget& win = dialog.window;
    dialog.title->fontSize = d.IsJapanese() ? 30 : 28;
    Widget& icon = win.AddImage("Icon").Anchors(0, 1, 0, 1).Offsets(30, -204, 150, -84);
    Widget& stock = icon.AddText("Text", "", 24).Anchors(0, 0, 1, 0).Offsets(-10, -70, 10, -34);
    stock.bold = true;
    // What stays in the guild's stock once the chosen count is on the shelf.
    icon.AddText("StockTitle", d.Tr("In stock", "在庫"), 20)
        .Anchors(0, 0, 1, 0)
        .Offsets(-20, -32, 20, -2)
        .WithColor(palette::kGold);
    Widget& name = win.AddText("Name", "", 28).Anchors(0, 1, 1, 1).Offsets(170, -140, -20, -88).Align(TextAlign::Left);
    name.bold = true;
    win.AddImage("PriceIcon", "Icon/money").Anchors(0, 1, 0, 1).Offsets(170, -196, 210, -156);
    Widget& price = win.AddText("Price", "", 28).Anchors(0, 1, 1, 1).Offsets(220, -198, -20, -154).Align(TextAlign::Left);
    dialog.message.Anchors(0, 1, 1, 1).Offsets(24, -340, -24, -284);
    dialog.message.fontSize = 26;
    count.Build(win, d).Anchors(0.5f, 1, 0.5f, 1).Offsets(-230, -440, 230, -356);
    return {dialog, icon, stock, name, price};
}

LevelPanel BuildLevelPanel(Widget& root, const DataStorage& d) {
    const kit::ConfirmDialog dialog = kit::AddConfirmDialog(root, "LevelConfPanel",
                                                            {.title = d.Tr("- Add shelves -", "- 棚の増築 -"),
                                                             .yes = d.Tr("To add", "増築する"),
                                                             .no = d.Tr("Close", "しない"),
                                                             .height = 420});
    Widget& win = dialog.window;
    dialog.message.Anchors(0, 1, 1, 1).Offsets(24, -190, -24, -80);
    win.AddImage("PriceIcon", "Icon/money").Anchors(0.5f, 1, 0.5f, 1).Offsets(-120, -256, -76, -212);
    Widget& price = win.AddText("Price", GroupThousands(GuildShop::kLevelUpPrice), 32)
                        .Anchors(0.5f, 1, 0.5f, 1)
                        .Offsets(-66, -260, 160, -208)
                        .Align(TextAlign::Left);
    price.bold = true;
    return {dialog, price};
}

Widgets Build(Widget& content, Widget& root, const DataStorage& d, kit::CountEntry& count) {
    Header header = BuildHeader(content, d);
    Widget& list = BuildList(content);
    ShelfButtons buttons = BuildShelfButtons(content, d);
    SalePanel sale = BuildSalePanel(root, d);
    ConfPanel conf = BuildConfPanel(root, d, count);
    kit::CountInputPanel input = kit::AddCountInputPanel(root, d, count);
    LevelPanel level = BuildLevelPanel(root, d);
    return {header, list, buttons, sale, conf, input, level};
}

}  // namespace GuildShopLayout

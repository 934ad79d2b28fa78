// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

#include "kit/CountEntry.h"
#include "kit/Dialogs.h"
#include "kit/PurchaseDialog.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// The guild shop's widgets, built once and handed to the controller as
// handles; the controller binds the buttons and fills the texts that change.
// Content: HeaderStrip with ListTitle, BtnBack, the sort drop-down DbSort and
// its direction BtnSort (item list only); the list ShopList; ShelfButtons
// with BtnReplenish and BtnLevelup (shelf list only). Over it: SalePanel
// (what sold while away), ConfPanel (placing an item, with the count entry),
// InputPanel (the count typed in), LevelConfPanel (two more shelves).
namespace GuildShopLayout {

constexpr float kHeaderTop = 64;  // the list title
constexpr float kSortRow = 84;    // back, sort drop-down and direction (item list only)
constexpr float kButtonRow = 96;  // replenish and add shelves (shelf list only)
constexpr float kRowHeight = 112;

struct Header {
    Widget& strip;
    Widget& title;
    Widget& back;
    Widget& sort;
    Widget& direction;
    Widget& directionIcon;
};

struct ShelfButtons {
    Widget& panel;
    Widget& replenish;
    Widget& levelUp;
};

struct SalePanel {
    layout::ModalWindow modal;
    Widget& price;
    Widget& items;
    Widget& close;
};

// The placing question: the item's picture with what stays in stock, its
// name and shelf price, and the count entry (built by the controller's entry).
struct ConfPanel {
    kit::ConfirmDialog dialog;
    Widget& icon;
    Widget& stock;
    Widget& name;
    Widget& price;
};

struct LevelPanel {
    kit::ConfirmDialog dialog;
    Widget& price;
};

struct Widgets {
    Header header;
    Widget& list;
    ShelfButtons buttons;
    SalePanel sale;
    ConfPanel conf;
    kit::CountInputPanel input;  // the number entry of the placing's count
    LevelPanel level;
};

Header BuildHeader(Widget& content, const DataStorage& d);
Widget& BuildList(Widget& content);
ShelfButtons BuildShelfButtons(Widget& content, const DataStorage& d);
SalePanel BuildSalePanel(Widget& root, const DataStorage& d);
ConfPanel BuildConfPanel(Widget& root, const DataStorage& d, kit::CountEntry& count);
LevelPanel BuildLevelPanel(Widget& root, const DataStorage& d);
// All of them, in the order they are drawn; `count` runs the placing's count.
Widgets Build(Widget& content, Widget& root, const DataStorage& d, kit::CountEntry& count);

}  // namespace GuildShopLayout

// SPDX-License-Identifier: MIT
#include "shell/home/ItemStorePanel.h"

#include <memory>
#include <vector>

#include "kit/Dialogs.h"
#include "kit/ItemRow.h"
#include "kit/NumberText.h"
#include "kit/RowList.h"
#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"
#include "kit/StatusBar.h"

namespace {
constexpr ItemStorePanel::Category kCategoryTable[ItemStorePanel::kCategories] = {
    {"Recovery item", "回復アイテム", 1, 5}, {"Ore", "鉱石", 16, 21},     {"Seed", "種", 22, 28},
    {"Collect items", "収集品", 30, 115},    {"Other", "その他", 10, 15},
};
constexpr int kFirstPricedItem = 30;  // collectibles and above are worth gold
constexpr float kRowHeight = 120;

// A number outside ItemList counts as none held, so a list shorter than the category ranges is
// never read past its end.
int Stock(const DataStorage& d, int itemNo) {
    return itemNo >= 0 && itemNo < static_cast<int>(d.ItemList.size()) ? d.ItemList[itemNo] : 0;
}
}  // namespace

// The index must be from 0 to kCategories - 1; it is not corrected here as it is in Rebuild.
const ItemStorePanel::Category& ItemStorePanel::CategoryAt(int index) { return kCategoryTable[index]; }

void ItemStorePanel::Build(std::function<void(int)> onRow, std::function<void(int)> onCategory, std::function<void()> onClose,
                           std::function<void()> onInfoClose) {
    onRow_ = std::move(onRow);
    // The list fills the screen from just above the bottom bar to the status bar.
    Widget& list = root_.AddPanel("ItemList").Anchors(0, layout::kBottomBar, 1, 1).Offsets(0, 0, 0, -StatusBar::kHeight);
    list.look = Look::DarkWindow;
    list.color = palette::kWood;
    list.shown = false;
    Widget& titlePanel = list.AddPanel("TitlePanel").Anchors(0, 1, 1, 1).Offsets(0, -64, 0, 0);
    titlePanel.look = Look::Ribbon;
    titlePanel.color = palette::kRibbon;
    Widget& title = titlePanel.AddText("TitleText", "", 32).Fill(4).WithColor(Color::Rgb255(245, 199, 90));
    title.bold = true;
    Widget& sort = list.Add(std::make_unique<Widget>("DbSort", WidgetKind::Dropdown));
    sort.Anchors(0, 1, 0, 1).Offsets(16, -148, 340, -80);
    sort.look = Look::Card;
    sort.color = Color::Rgb255(242, 228, 196);
    sort.fontSize = 26;
    sort.onSelect = std::move(onCategory);
    kit::AddCloseButton(list, data_, std::move(onClose), "BtnItemListClose").Anchors(1, 1, 1, 1).Offsets(-196, -148, -16, -80);
    Widget& scroll = list.AddScroll("ItemScroll").Anchors(0, 0, 1, 1).Offsets(12, 12, -12, -160);
    kit::AddScrollBar(scroll);
    scroll.color = colors::Clear;
    scroll.Content()->spacing = 8;

    const layout::ModalWindow info = layout::AddModal(root_, "ItemInfoPanel", 580, 520);
    Widget& win = info.window;
    Widget& picture = win.AddImage("ItemImage").Anchors(0, 1, 0, 1).Offsets(24, -160, 160, -24);
    Widget& count = win.AddText("CntText", "", 24)
                        .Anchors(0, 1, 0, 1)
                        .Offsets(36, -154, 148, -120)
                        .Align(TextAlign::Right)
                        .WithLook(Look::Card)
                        .WithColor(colors::DarkText);
    Widget& name = win.AddText("NameText", "", 30).Anchors(0, 1, 1, 1).Offsets(180, -80, -24, -24).Align(TextAlign::Left);
    Widget& priceIcon = win.AddImage("PriceIcon").Anchors(0, 1, 0, 1).Offsets(180, -150, 222, -108);
    Widget& price = win.AddText("PriceText", "", 26).Anchors(0, 1, 1, 1).Offsets(232, -150, -24, -108).Align(TextAlign::Left);
    Widget& text = win.AddText("InfoText", "", 24).Anchors(0, 0, 1, 1).Offsets(24, 110, -24, -180).Align(TextAlign::Left);
    text.valign = VAlign::Top;
    kit::AddCloseButton(win, data_, std::move(onInfoClose), "BtnItemInfoClose");
    ui_.emplace(Widgets{list, title, sort, scroll, info, picture, count, name, priceIcon, price, text});
}

void ItemStorePanel::Open() {
    ui_->title.text = data_.Tr("Item list", "所持アイテム一覧");
    Widget& sort = ui_->sort;
    sort.options.clear();
    for (const Category& c : kCategoryTable) sort.options.push_back(data_.Tr(c.en, c.ja));
    sort.selected = 0;
    ui_->list.shown = true;
    Rebuild(0);
}

void ItemStorePanel::Rebuild(int category) {
    if (category < 0 || category >= kCategories) category = 0;
    const Category& c = kCategoryTable[category];
    std::vector<int> held;
    for (int itemNo = c.first; itemNo <= c.last; ++itemNo)
        if (Stock(data_, itemNo) > 0) held.push_back(itemNo);
    RowTemplate row;
    row.height = kRowHeight;
    row.name = [](int itemNo) { return "ItemNode" + kit::ThreeDigits(itemNo); };
    row.fill = [this](Widget& r, int itemNo) {
        // The store shows what is held, not what it is worth: no price here.
        kit::FillItemRow(r, {data_.GetItemPicture(itemNo), Stock(data_, itemNo), data_.GetItemName(itemNo), 0});
    };
    row.onTap = [this](int itemNo) { onRow_(itemNo); };
    kit::FillRows(ui_->scroll, held, row, kit::NoItemsText(data_.IsJapanese()));
}

void ItemStorePanel::Close() {
    kit::ClearRows(ui_->scroll);
    ui_->list.shown = false;
}

void ItemStorePanel::ShowInfo(int itemNo) {
    ui_->picture.sprite = data_.GetItemPicture(itemNo);
    ui_->count.text = std::to_string(Stock(data_, itemNo));
    ui_->name.text = data_.GetItemName(itemNo);
    ui_->text.text = data_.GetItemText(itemNo);
    const bool priced = itemNo >= kFirstPricedItem;
    ui_->priceIcon.sprite = priced ? "Icon/money" : "Others/NoneImage";
    ui_->price.text = priced ? GroupThousands(data_.GetItemPrice(itemNo)) : "";
    ui_->info.Show();
}

void ItemStorePanel::CloseInfo() { ui_->info.Hide(); }

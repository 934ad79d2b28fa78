#include "shell/home/ItemStorePanel.h"

#include <cstdio>
#include <memory>

#include "kit/ScreenFrame.h"
#include "kit/StatusBar.h"

namespace {
constexpr ItemStorePanel::Category kCategoryTable[ItemStorePanel::kCategories] = {
    {"Recovery item", "回復アイテム", 1, 5},
    {"Ore", "鉱石", 16, 21},
    {"Seed", "種", 22, 28},
    {"Collect items", "収集品", 30, 115},
    {"Other", "その他", 10, 15},
};
constexpr int kFirstPricedItem = 30;  // collectibles and above are worth gold
constexpr float kRowHeight = 120;

std::string NodeName(int itemNo) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "ItemNode%03d", itemNo);
    return buf;
}
int Stock(const DataStorage& d, int itemNo) {
    return itemNo >= 0 && itemNo < static_cast<int>(d.ItemList.size()) ? d.ItemList[itemNo] : 0;
}
}  // namespace

const ItemStorePanel::Category& ItemStorePanel::CategoryAt(int index) { return kCategoryTable[index]; }

void ItemStorePanel::Build(std::function<void(int)> onRow, std::function<void(int)> onCategory,
                           std::function<void()> onClose, std::function<void()> onInfoClose) {
    onRow_ = std::move(onRow);
    // The list fills the screen from just above the bottom bar to the status bar.
    Widget& list = root_.AddPanel("ItemList").Anchors(0, layout::kBottomBar, 1, 1).Offsets(0, 0, 0, -StatusBar::kHeight);
    list.look = Look::DarkWindow;
    list.color = palette::kWood;
    list.shown = false;
    Widget& title = list.AddPanel("TitlePanel").Anchors(0, 1, 1, 1).Offsets(0, -64, 0, 0);
    title.look = Look::Ribbon;
    title.color = Color::Rgb255(140, 47, 27);
    title.AddText("TitleText", "", 32).Fill(4).WithColor(Color::Rgb255(245, 199, 90)).bold = true;
    Widget& sort = list.Add(std::make_unique<Widget>("DbSort", WidgetKind::Dropdown));
    sort.Anchors(0, 1, 0, 1).Offsets(16, -148, 340, -80);
    sort.look = Look::Card;
    sort.color = Color::Rgb255(242, 228, 196);
    sort.fontSize = 26;
    sort.onSelect = std::move(onCategory);
    Widget& close = list.AddButton("BtnItemListClose", data_.Tr("Close", "とじる"), std::move(onClose))
                        .Anchors(1, 1, 1, 1).Offsets(-196, -148, -16, -80);
    close.look = Look::SecondaryButton;
    Widget& scroll = list.AddScroll("ItemScroll").Anchors(0, 0, 1, 1).Offsets(12, 12, -12, -160);
    scroll.color = colors::Clear;
    scroll.Content()->spacing = 8;

    Widget& info = layout::AddDialog(root_, "ItemInfoPanel", 580, 520);
    Widget& win = info.Child("Window");
    win.RemoveChild(&win.Child("BtnYes"));
    win.RemoveChild(&win.Child("BtnNo"));
    win.RemoveChild(&win.Child("MsgText"));
    win.AddImage("ItemImage").Anchors(0, 1, 0, 1).Offsets(24, -160, 160, -24);
    win.AddText("CntText", "", 24).Anchors(0, 1, 0, 1).Offsets(24, -160, 160, -130).Align(TextAlign::Right);
    win.AddText("NameText", "", 30).Anchors(0, 1, 1, 1).Offsets(180, -80, -24, -24).Align(TextAlign::Left);
    win.AddImage("PriceIcon").Anchors(0, 1, 0, 1).Offsets(180, -150, 222, -108);
    win.AddText("PriceText", "", 26).Anchors(0, 1, 1, 1).Offsets(232, -150, -24, -108).Align(TextAlign::Left);
    Widget& text = win.AddText("InfoText", "", 24).Anchors(0, 0, 1, 1).Offsets(24, 110, -24, -180).Align(TextAlign::Left);
    text.valign = VAlign::Top;
    Widget& infoClose = win.AddButton("BtnItemInfoClose", data_.Tr("Close", "とじる"), std::move(onInfoClose))
                            .Anchors(0.5f, 0, 0.5f, 0).Offsets(-130, 20, 130, 96);
    infoClose.look = Look::SecondaryButton;
}

void ItemStorePanel::Open() {
    Widget& list = root_.Child("ItemList");
    list.Child("TitlePanel/TitleText").text = data_.Tr("Item list", "所持アイテム一覧");
    Widget& sort = list.Child("DbSort");
    sort.options.clear();
    for (const Category& c : kCategoryTable) sort.options.push_back(data_.Tr(c.en, c.ja));
    sort.selected = 0;
    list.shown = true;
    Rebuild(0);
}

void ItemStorePanel::Rebuild(int category) {
    if (category < 0 || category >= kCategories) category = 0;
    Widget& scroll = root_.Child("ItemScroll");
    Widget& content = *scroll.Content();
    content.ClearChildren();
    const Category& c = kCategoryTable[category];
    for (int itemNo = c.first; itemNo <= c.last; ++itemNo) {
        const int stock = Stock(data_, itemNo);
        if (stock <= 0) continue;
        Widget& row = content.AddButton(NodeName(itemNo), "", [this, itemNo] { onRow_(itemNo); }).Size(kRowHeight);
        row.look = Look::Card;
        row.color = Color::Rgb255(242, 228, 196);
        Widget& picture = row.AddImage("ItemImage", data_.GetItemPicture(itemNo)).Anchors(0, 0, 0, 1).Offsets(10, 10, 110, -10);
        Widget& count = picture.AddText("CntText", std::to_string(stock), 24).Anchors(0, 0, 1, 0).Offsets(0, -4, 6, 26);
        count.align = TextAlign::Right;
        count.color = colors::DarkText;
        count.bold = true;
        row.AddText("NameText", data_.GetItemName(itemNo), 28)
            .Anchors(0, 0.4f, 1, 1).Offsets(130, 0, -20, -8).Align(TextAlign::Left).WithColor(colors::DarkText);
        row.AddImage("PriceIcon", "Others/NoneImage").Anchors(0, 0, 0, 0.4f).Offsets(130, 8, 166, 0);
        row.AddText("PriceText", "", 24).Anchors(0, 0, 1, 0.4f).Offsets(176, 8, -20, 0).Align(TextAlign::Left).WithColor(
            colors::DarkText);
    }
    scroll.scroll = 0;
}

void ItemStorePanel::Close() {
    root_.Child("ItemScroll").Content()->ClearChildren();
    root_.Child("ItemList").shown = false;
}

void ItemStorePanel::ShowInfo(int itemNo) {
    Widget& win = root_.Child("ItemInfoPanel/Window");
    win.Child("ItemImage").sprite = data_.GetItemPicture(itemNo);
    win.Child("CntText").text = std::to_string(Stock(data_, itemNo));
    win.Child("NameText").text = data_.GetItemName(itemNo);
    win.Child("InfoText").text = data_.GetItemText(itemNo);
    const bool priced = itemNo >= kFirstPricedItem;
    win.Child("PriceIcon").sprite = priced ? "Icon/money" : "Others/NoneImage";
    win.Child("PriceText").text = priced ? GroupThousands(data_.GetItemPrice(itemNo)) : "";
    root_.Child("ItemInfoPanel").shown = true;
}

void ItemStorePanel::CloseInfo() { root_.Child("ItemInfoPanel").shown = false; }

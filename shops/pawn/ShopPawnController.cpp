// SPDX-License-Identifier: MIT
#include "shops/pawn/ShopPawnController.h"

#include <algorithm>
#include <memory>

#include "kit/Dialogs.h"
#include "kit/ItemRow.h"
#include "kit/NumberText.h"
#include "kit/RowList.h"
#include "kit/Scenes.h"
#include "kit/ScrollBar.h"
#include "kit/effects/AddTextCntroller.h"
#include "shops/pawn/PawnRules.h"
#include "state/StoredKeys.h"

namespace {

constexpr const char* kSortFlagKey = stored_keys::Owned(stored_keys::Prefs, "pawnSortFlg");
constexpr const char* kSortOrderKey = stored_keys::Owned(stored_keys::Prefs, "pawnSortNo");
constexpr const char* kTicksKey = stored_keys::Owned(stored_keys::Prefs, "pawnCheckList");

constexpr float kRowHeight = 110;
// Height kept free above the list: the strip takes 150 - 12 = 138 of it and the list starts at 150
// - 8 = 142, which leaves a gap of 4.
constexpr float kTopStrip = 150;

// Names the rows when they are built and finds one again in BtnSelectNode, so both have to go
// through here.
std::string NodeName(int itemNo) { return "PawnNode" + kit::ThreeDigits(itemNo); }

}  // namespace

ShopPawnController::ShopPawnController(Context& ctx) : PlaceScreen(ctx, scenes::kShopPawn, "Back/shop") {}

void ShopPawnController::BuildContent() {
    const DataStorage& d = Data();
    Widget& content = Content();
    Widget& strip = content.AddPanel("ControlStrip").Anchors(0, 1, 1, 1).Offsets(0, -kTopStrip + 12, 0, 0);
    strip.look = Look::DarkWindow;
    strip.color = palette::kWood;
    content.AddText("ListTitle", d.Tr("Please select items to sell.", "売却するアイテムを選択してください。"), 26)
        .Anchors(0, 1, 1, 1)
        .Offsets(16, -50, -16, -8)
        .bold = true;
    Widget& sort = content.Add(std::make_unique<Widget>("DbSort", WidgetKind::Dropdown));
    sort.Anchors(0, 1, 0, 1).Offsets(16, -130, 376, -62);
    sort.look = Look::Card;
    sort.color = palette::kParchment;
    sort.fontSize = 24;
    sort.options = {d.Tr("Item No", "アイテムNo順"), d.Tr("Price", "価格順"), d.Tr("Number of items owned", "所持数順")};
    sort.onSelect = [this](int v) { DdSortChange(v); };
    Widget& dir = content.AddButton("BtnSortFlg", "", [this] { BtnSortFlg(); }).Anchors(0, 1, 0, 1).Offsets(388, -130, 456, -62);
    dir.look = Look::SecondaryButton;
    Widget& sortIcon = dir.AddImage("Icon").Fill(8);
    content.AddButton("BtnSell", d.Tr("Sell", "売却する"), [this] { BtnSellConf(); })
        .Anchors(1, 1, 1, 1)
        .Offsets(-172, -130, -16, -62);
    Widget& list = content.AddScroll("PawnList").Fill().Offsets(0, 0, 0, -kTopStrip + 8);
    kit::AddScrollBar(list);
    list.Content()->padding = 10;
    list.Content()->spacing = 8;

    ConfirmSpec dialog;
    dialog.title = d.Tr("- Sale of items -", "- アイテムの売却 -");
    dialog.message = d.Tr("Do you want to sell items?", "売却しますか？");
    dialog.yes = d.Tr("Sell", "売却する");
    dialog.no = d.Tr("Close", "しない");
    dialog.onYes = [this] { BtnSellAccept(); };
    dialog.onNo = [this] { BtnSellClose(); };
    dialog.height = 480;
    const kit::ConfirmDialog conf = kit::AddConfirmDialog(Root(), "ConfPanel", dialog);
    Overlay(conf);
    Widget& win = conf.window;
    conf.message.Anchors(0, 1, 1, 1).Offsets(20, -140, -20, -84);
    Widget& count = win.AddText("ItemCnt", "", 26).Anchors(0, 1, 1, 1).Offsets(20, -200, -20, -150);
    win.AddText("PriceTitle", d.Tr("Total", "合計"), 26).Anchors(0, 1, 1, 1).Offsets(20, -256, -20, -210);
    win.AddImage("MoneyIcon", "Icon/money").Anchors(0.5f, 1, 0.5f, 1).Offsets(-170, -316, -126, -272);
    Widget& price = win.AddText("Price", "", 32).Anchors(0.5f, 1, 0.5f, 1).Offsets(-116, -316, 200, -272).Align(TextAlign::Left);
    price.bold = true;
    ui_.emplace(Widgets{sort, sortIcon, list, {conf, count, price}});
}

void ShopPawnController::OnOpened() {
    PrefStore& prefs = Ctx().prefs;
    ui_->conf.dialog.Hide();
    pawnSortFlg = prefs.GetInt(kSortFlagKey, 0);
    pawnSortNo = prefs.GetInt(kSortOrderKey, 0);
    pawnCheckList = prefs.GetString(kTicksKey, "");
    // A value outside the three options sorts by count, as the last option does.
    ui_->sort.selected = std::clamp(pawnSortNo, 0, 2);
    DrawSortIcon();
    CreateItemList();
}

void ShopPawnController::DrawSortIcon() { ui_->sortIcon.sprite = pawnSortFlg != 0 ? "Icon/ArrowB" : "Icon/ArrowT"; }

void ShopPawnController::CreateItemList() {
    const DataStorage& d = Data();
    std::vector<SortItem> entries = pawn::CreateItemList(d, pawnSortNo, pawnSortFlg);
    std::vector<int> keys;
    for (const SortItem& e : entries) keys.push_back(e.ItemNo);
    RowTemplate row;
    row.height = kRowHeight;
    row.name = NodeName;
    row.onTap = [this](int no) { BtnSelectNode(no); };
    row.fill = [this, &d](Widget& node, int no) {
        const kit::ItemRow parts =
            kit::FillItemRow(node, {d.GetItemPicture(no), d.ItemList[no], d.GetItemName(no), d.GetItemPrice(no)});
        parts.name.offsetMax.x = -96;
        parts.price.offsetMax.x = -96;
        Widget& box = node.AddPanel("BoxImage").Anchors(1, 0.5f, 1, 0.5f).Offsets(-78, -28, -22, 28);
        box.look = Look::Card;
        box.color = colors::White;
        Widget& tick = box.AddText("CheckImage", "✓", 42).Fill();
        tick.color = Color::Rgb255(46, 107, 49);
        tick.bold = true;
        tick.shown = pawn::IsTicked(pawnCheckList, no);
        ticks_[no] = &tick;
    };
    ticks_.clear();
    kit::FillRows(ui_->list, keys, row);
}

void ShopPawnController::BtnSortFlg() {
    pawnSortFlg = pawnSortFlg == 0 ? 1 : 0;
    DrawSortIcon();
    Ctx().prefs.SetInt(kSortFlagKey, pawnSortFlg);
    CreateItemList();
}

void ShopPawnController::DdSortChange(int value) {
    pawnSortNo = value;
    Ctx().prefs.SetInt(kSortOrderKey, pawnSortNo);
    CreateItemList();
}

void ShopPawnController::BtnSelectNode(int itemNo) {
    pawn::ToggleTick(pawnCheckList, itemNo);
    if (const auto tick = ticks_.find(itemNo); tick != ticks_.end()) tick->second->shown = pawn::IsTicked(pawnCheckList, itemNo);
    Ctx().prefs.SetString(kTicksKey, pawnCheckList);
}

void ShopPawnController::BtnSellConf() {
    const DataStorage& d = Data();
    const pawn::Sale sale = pawn::WorkOutSale(d, pawnCheckList);
    itemPrice = sale.total;
    ui_->conf.count.text = d.Tr("Item count : ", "売却アイテム数：") + std::to_string(sale.pieces);
    ui_->conf.price.text = GroupThousands(sale.total);
    ShowPurseFull(pawn::PassesPurse(d, sale));
    ui_->conf.dialog.Show();
}

// A sale the purse cannot hold is refused before anything is taken: the
// window says why and offers only Close.
void ShopPawnController::ShowPurseFull(bool full) {
    const DataStorage& d = Data();
    Widget& msg = ui_->conf.dialog.message;
    msg.text = full ? d.Tr("Your purse cannot hold that much gold.", "これ以上お金を持てません。")
                    : d.Tr("Do you want to sell items?", "売却しますか？");
    msg.color = full ? colors::Red : colors::White;
    ui_->conf.dialog.yes.shown = !full;
}

void ShopPawnController::BtnSellAccept() {
    DataStorage& d = Data();
    if (itemPrice <= 0) return;
    const pawn::SaleResult sold = pawn::Sell(d, pawnCheckList);
    if (sold.outcome == pawn::SaleOutcome::PurseFull) ShowPurseFull(true);
    if (sold.outcome != pawn::SaleOutcome::Sold) return;
    CreateItemList();
    AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), GroupThousands(sold.gained));
    Status().RefreshMoney();
    Ctx().audio.PlaySound(kSaleSound, d.sound_volume);
    ui_->conf.dialog.Hide();
}

void ShopPawnController::BtnSellClose() { ui_->conf.dialog.Hide(); }

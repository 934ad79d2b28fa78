// SPDX-License-Identifier: MIT
#include "shops/pawn/ShopPawnController.h"

#include <algorithm>
#include <memory>

#include "kit/Dialogs.h"
#include "kit/ItemRow.h"
#include "kit/NumberText.h"
#include "kit/RowList.h"
#include "kit/Scenes.h"
#include "kit/effects/AddTextCntroller.h"
#include "kit/ScrollBar.h"
#include "shops/pawn/PawnRules.h"
#include "state/StoredKeys.h"

namespace {

constexpr const char* kSortFlagKey = stored_keys::Owned(stored_keys::Prefs, "pawnSortFlg");
constexpr const char* kSortOrderKey = stored_keys::Owned(stored_keys::Prefs, "pawnSortNo");
constexpr const char* kTicksKey = stored_keys::Owned(stored_keys::Prefs, "pawnCheckList");

constexpr float kRowHeight = 110;
constexpr float kTopStrip = 150;

std::string NodeName(int itemNo) { return "PawnNode" + kit::ThreeDigits(itemNo); }

}  // namespace

ShopPawnController::ShopPawnController(Context& ctx)
    : PlaceScreen(ctx, scenes::kShopPawn, "Back/shop") {}

void ShopPawnController::BuildContent() {
    const DataStorage& d = Data();
    Widget& content = Content();
    Widget& strip = content.AddPanel("ControlStrip").Anchors(0, 1, 1, 1).Offsets(0, -kTopStrip + 12, 0, 0);
    strip.look = Look::DarkWindow;
    strip.color = palette::kWood;
    content.AddText("ListTitle", d.Tr("Please select items to sell.", "売却するアイテムを選択してください。"), 26)
        .Anchors(0, 1, 1, 1).Offsets(16, -50, -16, -8).bold = true;
    Widget& sort = content.Add(std::make_unique<Widget>("DbSort", WidgetKind::Dropdown));
    sort.Anchors(0, 1, 0, 1).Offsets(16, -130, 376, -62);
    sort.look = Look::Card;
    sort.color = palette::kParchment;
    sort.fontSize = 24;
    sort.options = {d.Tr("Item No", "アイテムNo順"), d.Tr("Price", "価格順"), d.Tr("Number of items owned", "所持数順")};
    sort.onSelect = [this](int v) { DdSortChange(v); };
    Widget& dir = content.AddButton("BtnSortFlg", "", [this] { BtnSortFlg(); }).Anchors(0, 1, 0, 1).Offsets(388, -130, 456, -62);
    dir.look = Look::SecondaryButton;
    dir.AddImage("Icon").Fill(8);
    content.AddButton("BtnSell", d.Tr("Sell", "売却する"), [this] { BtnSellConf(); })
        .Anchors(1, 1, 1, 1).Offsets(-172, -130, -16, -62);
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
    Widget& win = Overlay(kit::AddConfirmDialog(Root(), "ConfPanel", dialog)).Child("Window");
    win.Child("MsgText").Anchors(0, 1, 1, 1).Offsets(20, -140, -20, -84);
    win.AddText("ItemCnt", "", 26).Anchors(0, 1, 1, 1).Offsets(20, -200, -20, -150);
    win.AddText("PriceTitle", d.Tr("Total", "合計"), 26).Anchors(0, 1, 1, 1).Offsets(20, -256, -20, -210);
    win.AddImage("MoneyIcon", "Icon/money").Anchors(0.5f, 1, 0.5f, 1).Offsets(-170, -316, -126, -272);
    win.AddText("Price", "", 32).Anchors(0.5f, 1, 0.5f, 1).Offsets(-116, -316, 200, -272).Align(TextAlign::Left).bold = true;
}

void ShopPawnController::OnOpened() {
    PrefStore& prefs = Ctx().prefs;
    Root().Child("ConfPanel").shown = false;
    pawnSortFlg = prefs.GetInt(kSortFlagKey, 0);
    pawnSortNo = prefs.GetInt(kSortOrderKey, 0);
    pawnCheckList = prefs.GetString(kTicksKey, "");
    // A value outside the three options sorts by count, as the last option does.
    Root().Child("DbSort").selected = std::clamp(pawnSortNo, 0, 2);
    DrawSortIcon();
    CreateItemList();
}

void ShopPawnController::DrawSortIcon() {
    Root().Child("BtnSortFlg/Icon").sprite = pawnSortFlg != 0 ? "Icon/ArrowB" : "Icon/ArrowT";
}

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
        kit::FillItemRow(node, {d.GetItemPicture(no), d.ItemList[no], d.GetItemName(no), d.GetItemPrice(no)});
        node.Child("NameText").offsetMax.x = -96;
        node.Child("PriceText").offsetMax.x = -96;
        Widget& box = node.AddPanel("BoxImage").Anchors(1, 0.5f, 1, 0.5f).Offsets(-78, -28, -22, 28);
        box.look = Look::Card;
        box.color = colors::White;
        Widget& tick = box.AddText("CheckImage", "✓", 42).Fill();
        tick.color = Color::Rgb255(46, 107, 49);
        tick.bold = true;
        tick.shown = pawn::IsTicked(pawnCheckList, no);
    };
    kit::FillRows(Root().Child("PawnList"), keys, row);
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
    if (Widget* row = Root().Find(NodeName(itemNo)))
        row->Child("BoxImage/CheckImage").shown = pawn::IsTicked(pawnCheckList, itemNo);
    Ctx().prefs.SetString(kTicksKey, pawnCheckList);
}

void ShopPawnController::BtnSellConf() {
    const DataStorage& d = Data();
    const pawn::Sale sale = pawn::WorkOutSale(d, pawnCheckList);
    itemPrice = sale.total;
    Widget& win = Root().Child("ConfPanel/Window");
    win.Child("ItemCnt").text = d.Tr("Item count : ", "売却アイテム数：") + std::to_string(sale.pieces);
    win.Child("Price").text = GroupThousands(sale.total);
    ShowPurseFull(pawn::PassesPurse(d, sale));
    Root().Child("ConfPanel").shown = true;
}

// A sale the purse cannot hold is refused before anything is taken: the
// window says why and offers only Close.
void ShopPawnController::ShowPurseFull(bool full) {
    const DataStorage& d = Data();
    Widget& win = Root().Child("ConfPanel/Window");
    Widget& msg = win.Child("MsgText");
    msg.text = full ? d.Tr("Your purse cannot hold that much gold.", "これ以上お金を持てません。")
                    : d.Tr("Do you want to sell items?", "売却しますか？");
    msg.color = full ? colors::Red : colors::White;
    win.Child("BtnYes").shown = !full;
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
    Root().Child("ConfPanel").shown = false;
}

void ShopPawnController::BtnSellClose() { Root().Child("ConfPanel").shown = false; }

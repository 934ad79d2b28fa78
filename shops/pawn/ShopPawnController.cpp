#include "shops/pawn/ShopPawnController.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "kit/ScreenFrame.h"
#include "kit/effects/AddTextCntroller.h"
#include "shops/pawn/PawnRules.h"

namespace {

constexpr float kRowHeight = 104;
constexpr float kTopStrip = 150;

std::string NodeName(int itemNo) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "PawnNode%03d", itemNo);
    return buf;
}

}  // namespace

ShopPawnController::ShopPawnController(Context& ctx)
    : Screen("ShopPawnForm"), ctx_(ctx), shell_(ctx, *this), status_(ctx.data) {}

void ShopPawnController::Open() {
    BuildLayout();
    Root().Child("ConfPanel").shown = false;
    pawnSortFlg = ctx_.prefs.GetInt("pawnSortFlg", 0);
    pawnSortNo = ctx_.prefs.GetInt("pawnSortNo", 0);
    pawnCheckList = ctx_.prefs.GetString("pawnCheckList", "");
    // A value outside the three options sorts by count, as the last option does.
    Root().Child("DbSort").selected = std::clamp(pawnSortNo, 0, 2);
    DrawSortIcon();
    CreateItemList();
}

void ShopPawnController::BuildLayout() {
    Widget& root = Root();
    const DataStorage& d = ctx_.data;
    root.AddImage("Background", "Back/shop").Fill().preserveAspect = false;
    status_.Build(root);
    layout::AddPlaceTitle(root, d.Tr("Pawn shop", "質屋"));
    Widget& content = layout::AddContentArea(root);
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
    sort.options = {d.Tr("Item No", "アイテムNo順"), d.Tr("Price", "価格順"),
                    d.Tr("Number of items owned", "所持数順")};
    sort.onSelect = [this](int v) { DdSortChange(v); };
    Widget& dir = content.AddButton("BtnSortFlg", "", [this] { BtnSortFlg(); }).Anchors(0, 1, 0, 1).Offsets(388, -130, 456, -62);
    dir.look = Look::SecondaryButton;
    dir.AddImage("Icon").Fill(8);
    content.AddButton("BtnSell", d.Tr("Sell", "売却する"), [this] { BtnSellConf(); })
        .Anchors(1, 1, 1, 1).Offsets(-172, -130, -16, -62);

    Widget& list = content.AddScroll("PawnList").Fill().Offsets(0, 0, 0, -kTopStrip + 8);
    list.Content()->padding = 10;
    list.Content()->spacing = 8;
    shell_.Build(true, false);

    Widget& win = layout::AddModalWindow(root, "ConfPanel", 560, 480);
    win.AddText("MsgTitle", d.Tr("- Sale of items -", "- アイテムの売却 -"), 30).Anchors(0, 1, 1, 1)
        .Offsets(20, -70, -20, -16).WithColor(palette::kGold).bold = true;
    win.AddText("InfoText", d.Tr("Do you want to sell items?", "売却しますか？"), 28).Anchors(0, 1, 1, 1).Offsets(20, -140, -20, -84);
    win.AddText("ItemCnt", "", 26).Anchors(0, 1, 1, 1).Offsets(20, -200, -20, -150);
    win.AddText("PriceTitle", d.Tr("Total", "合計"), 26).Anchors(0, 1, 1, 1).Offsets(20, -256, -20, -210);
    win.AddImage("MoneyIcon", "Icon/money").Anchors(0.5f, 1, 0.5f, 1).Offsets(-170, -316, -126, -272);
    win.AddText("Price", "", 32).Anchors(0.5f, 1, 0.5f, 1).Offsets(-116, -316, 200, -272).Align(TextAlign::Left).bold = true;
    win.AddButton("BtnYES", d.Tr("Sell", "売却する"), [this] { BtnSellAccept(); }).Anchors(0.05f, 0, 0.48f, 0).Offsets(0, 24, 0, 104);
    win.AddButton("BtnNo", d.Tr("Close", "しない"), [this] { BtnSellClose(); })
        .Anchors(0.52f, 0, 0.95f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;
    shell_.RaiseOverlays();  // the dialog's shade covers the bottom bar; the fade covers all
}

void ShopPawnController::DrawSortIcon() {
    Root().Child("BtnSortFlg/Icon").sprite = pawnSortFlg != 0 ? "Icon/ArrowB" : "Icon/ArrowT";
}

void ShopPawnController::CreateItemList() {
    const DataStorage& d = ctx_.data;
    Widget& list = Root().Child("PawnList");
    Widget& content = *list.Content();
    content.ClearChildren();
    for (const SortItem& e : pawn::CreateItemList(d, pawnSortNo, pawnSortFlg)) {
        const int no = e.ItemNo;
        Widget& row = content.AddButton(NodeName(no), "", [this, no] { BtnSelectNode(no); }).Size(kRowHeight);
        row.look = Look::Card;
        row.color = palette::kParchment;
        Widget& box = row.AddPanel("BoxImage").Anchors(0, 0.5f, 0, 0.5f).Offsets(14, -26, 66, 26);
        box.look = Look::Card;
        box.color = colors::White;
        Widget& tick = box.AddText("CheckImage", "✓", 40).Fill();
        tick.color = Color::Rgb255(46, 107, 49);
        tick.bold = true;
        tick.shown = pawn::IsTicked(pawnCheckList, no);
        Widget& picture = row.AddImage("ItemImage", d.GetItemPicture(no)).Anchors(0, 0, 0, 1).Offsets(80, 8, 168, -8);
        Widget& count = picture.AddText("Text", std::to_string(e.Count), 22).Anchors(0, 0, 1, 0).Offsets(0, -4, 8, 24);
        count.align = TextAlign::Right;
        count.color = colors::DarkText;
        count.bold = true;
        row.AddText("Name", d.GetItemName(no), 28).Anchors(0, 0, 1, 1).Offsets(184, 0, -200, 0).Align(TextAlign::Left)
            .WithColor(colors::DarkText);
        row.AddImage("MoneyIcon", "Icon/money").Anchors(1, 0.5f, 1, 0.5f).Offsets(-136, -18, -100, 18);
        row.AddText("Price", GroupThousands(e.Price), 26).Anchors(1, 0, 1, 1).Offsets(-96, 0, -14, 0)
            .Align(TextAlign::Right).WithColor(colors::DarkText);
    }
    list.scroll = 0;
}

void ShopPawnController::BtnSortFlg() {
    pawnSortFlg = pawnSortFlg == 0 ? 1 : 0;
    DrawSortIcon();
    ctx_.prefs.SetInt("pawnSortFlg", pawnSortFlg);
    CreateItemList();
}

void ShopPawnController::DdSortChange(int value) {
    pawnSortNo = value;
    ctx_.prefs.SetInt("pawnSortNo", pawnSortNo);
    CreateItemList();
}

void ShopPawnController::BtnSelectNode(int itemNo) {
    pawn::ToggleTick(pawnCheckList, itemNo);
    if (Widget* row = Root().Find(NodeName(itemNo))) row->Child("BoxImage/CheckImage").shown = pawn::IsTicked(pawnCheckList, itemNo);
    ctx_.prefs.SetString("pawnCheckList", pawnCheckList);
}

void ShopPawnController::BtnSellConf() {
    const DataStorage& d = ctx_.data;
    const pawn::Sale sale = pawn::WorkOutSale(d, pawnCheckList);
    itemPrice = sale.total;
    SellItemList = sale.items;
    Widget& win = Root().Child("ConfPanel/Window");
    win.Child("ItemCnt").text = d.Tr("Item count : ", "売却アイテム数：") + std::to_string(sale.pieces);
    win.Child("Price").text = GroupThousands(sale.total);
    Root().Child("ConfPanel").shown = true;
}

void ShopPawnController::BtnSellAccept() {
    DataStorage& d = ctx_.data;
    if (itemPrice <= 0) return;
    const std::optional<std::int64_t> gained = pawn::Sell(d, pawnCheckList);
    if (!gained) return;
    CreateItemList();
    AddTextCntroller::Spawn(effects_, status_.MoneyPanel(), GroupThousands(*gained));
    status_.RefreshMoney();
    ctx_.audio.PlaySound(kSaleSound, d.sound_volume);
    Root().Child("ConfPanel").shown = false;
}

void ShopPawnController::BtnSellClose() { Root().Child("ConfPanel").shown = false; }

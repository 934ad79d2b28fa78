#include "shops/exchange/ShopExchangeController.h"

#include "kit/CountDialog.h"
#include "kit/ScreenFrame.h"
#include "kit/effects/AddTextCntroller.h"
#include "shops/exchange/ExchangeGoods.h"

namespace {

using namespace exchange;

std::string RowName(int row) { return row == 0 ? "FoodNode" : "ItemNode" + std::to_string(row); }
int RowItem(int row) { return row == 0 ? kFood : kRowItems[row - 1]; }

std::string Minus(std::int64_t amount) {
    std::string s = "-";
    s += GroupThousands(amount);
    return s;
}

}  // namespace

ShopExchangeController::ShopExchangeController(Context& ctx)
    : Screen("ShopExchangeForm"), ctx_(ctx), shell_(ctx, *this), status_(ctx.data), time_(ctx.prefs, ctx.clock) {}

int ShopExchangeController::GetItemPrice(int itemNo) const { return exchange::GetItemPrice(itemNo); }

std::string ShopExchangeController::GetTextLanguage(const std::string& ja, const std::string& en,
                                                    const std::string& colour) const {
    const std::string& t = ctx_.data.IsJapanese() ? ja : en;
    if (colour.empty()) return t;
    std::string out = "<color=";
    out.append(colour).append(">").append(t).append("</color>");
    return out;
}

void ShopExchangeController::Open() {
    BuildLayout();
    Root().Child("ConfPanel").shown = false;
    Root().Child("InputPanel").shown = false;
    FoodStock = kPackStock.Refill(time_, ctx_.prefs);
    DrawRows();
    SelectItem = 0;
    SelectCnt = 0;
    SelectPrice = 0;
}

void ShopExchangeController::StoreStock() { kPackStock.Store(time_, ctx_.prefs, FoodStock); }
void ShopExchangeController::Close() { StoreStock(); }
void ShopExchangeController::Pause() { StoreStock(); }

void ShopExchangeController::BuildLayout() {
    Widget& root = Root();
    const DataStorage& d = ctx_.data;
    root.AddImage("Background", "Back/shop").Fill().preserveAspect = false;
    status_.Build(root);
    layout::AddPlaceTitle(root, GetTextLanguage("交換屋", "Exchange shop", ""));
    Widget& items = *layout::AddContentArea(root).AddScroll("GoodsList").Fill().Content();
    items.padding = 12;
    items.spacing = 8;
    for (int row = 0; row <= kItemRows; ++row) {
        const int item = RowItem(row);
        Widget& node = items.AddButton(RowName(row), "", [this, item] { BtnItemSelect(item); });
        node.look = Look::Card;
        node.color = palette::kParchment;
        node.preferredSize = 132;
        Widget& icon = node.AddImage("Icon", item == kFood ? "Icon/food1" : d.GetItemPicture(item))
                           .Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -48, 106, 48);
        Widget& held = icon.AddText("Text", "", 22).Anchors(0, 0, 1, 0).Offsets(0, -6, 8, 22);
        held.align = TextAlign::Right;
        held.color = colors::DarkText;
        held.bold = true;
        node.AddText("Name", "", 26).Anchors(0, 1, 1, 1).Offsets(118, -46, -150, -8).Align(TextAlign::Left)
            .WithColor(colors::DarkText).bold = true;
        node.AddText("Info", "", 20).Anchors(0, 0, 1, 1).Offsets(118, 8, -12, -50).Align(TextAlign::Left)
            .WithColor(colors::DarkText);
        node.AddImage("ManaIcon", "Icon/mana").Anchors(1, 1, 1, 1).Offsets(-142, -44, -110, -12);
        node.AddText("Price", GroupThousands(GetItemPrice(item)), 26).Anchors(1, 1, 1, 1).Offsets(-106, -46, -14, -8)
            .Align(TextAlign::Right).WithColor(colors::DarkText).bold = true;
        Widget& mask = node.AddPanel("Mask").Fill();
        mask.color = Color::Rgb255(20, 20, 20, 170);
        mask.AddText("Text", item == kFood ? d.Tr("Sold Out", "売り切れ") : "", 40).Fill().WithColor(palette::kGold).bold = true;
    }
    shell_.Build(true, false);
    BuildCountDialog(root, d, "Icon/mana",
                     {[this] { BtnMinus(); }, [this] { BtnPlus(); }, [this] { BtnPlusMax(); }, [this] { BtnInputCnt(); },
                      [this] { BtnItemAccept(); }, [this] { BtnItemClose(); }, [this] { BtnInputCntAccept(); },
                      [this] { BtnInputCntClose(); }});
    shell_.RaiseOverlays();  // the dialogs' shades cover the bottom bar; the fade covers all
}

void ShopExchangeController::DrawRows() {
    const DataStorage& d = ctx_.data;
    for (int row = 0; row <= kItemRows; ++row) {
        const int item = RowItem(row);
        Widget& node = Root().Child(RowName(row));
        node.Child("Info").text = RowInfo(d, item);
        node.Child("Mask").shown = RowLocked(d, item, FoodStock);
        if (item == kFood) {
            node.Child("Name").text =
                d.GetItemName(kFood) + "×10" + d.Tr("[Stock:", "[在庫:") + std::to_string(FoodStock) + "]";
            node.Child("Icon/Text").text = "";
        } else {
            node.Child("Name").text = d.GetItemName(item);
            node.Child("Icon/Text").text = std::to_string(d.ItemList[item]);
        }
    }
}

void ShopExchangeController::BtnItemSelect(int itemNo) {
    const DataStorage& d = ctx_.data;
    if (!CanOpen(d, itemNo, FoodStock)) return;
    SelectItem = itemNo;
    SelectCnt = 1;
    SelectPrice = GetItemPrice(itemNo);
    Widget& win = Root().Child("ConfPanel/Window");
    win.Child("MsgTitle").text = "- " + d.GetItemName(itemNo) + " -";
    win.Child("Icon").sprite = itemNo == kFood ? "Icon/food1" : d.GetItemPicture(itemNo);
    win.Child("Icon/Caption").text = itemNo == kFood ? "[10]" : "";
    win.Child("InfoText").text = DialogInfo(d, itemNo);
    DrawCount();
    Root().Child("ConfPanel").shown = true;
}

void ShopExchangeController::DrawCount() {
    Widget& win = Root().Child("ConfPanel/Window");
    const std::int64_t total = static_cast<std::int64_t>(SelectCnt) * SelectPrice;
    win.Child("BtnCnt/CntText").text = std::to_string(SelectCnt);
    win.Child("Price").text = GroupThousands(total);
    win.Child("Price").color = total > ctx_.data.mana ? colors::Red : colors::White;
}

void ShopExchangeController::BtnMinus() {
    if (SelectCnt > 1) --SelectCnt;
    DrawCount();
    ctx_.audio.PlaySound(kClickSound, ctx_.data.sound_volume);
}

void ShopExchangeController::BtnPlus() {
    SelectCnt = Limits(ctx_.data, SelectItem, FoodStock).Plus(SelectCnt);
    DrawCount();
    ctx_.audio.PlaySound(kClickSound, ctx_.data.sound_volume);
}

void ShopExchangeController::BtnPlusMax() {
    SelectCnt = Limits(ctx_.data, SelectItem, FoodStock).Max();
    DrawCount();
    ctx_.audio.PlaySound(kClickSound, ctx_.data.sound_volume);
}

void ShopExchangeController::BtnInputCnt() {
    Root().Child("InputPanel/Window/InputField").text = std::to_string(SelectCnt);
    Root().Child("InputPanel").shown = true;
}

void ShopExchangeController::BtnInputCntAccept() {
    const std::optional<std::int32_t> value = ParseCount(Root().Child("InputPanel/Window/InputField").text);
    if (!value) return;  // not a whole number: nothing changes, the panel stays
    SelectCnt = Limits(ctx_.data, SelectItem, FoodStock).Entered(*value);
    DrawCount();
    Root().Child("InputPanel").shown = false;
}

void ShopExchangeController::BtnInputCntClose() { Root().Child("InputPanel").shown = false; }

void ShopExchangeController::BtnItemAccept() {
    DataStorage& d = ctx_.data;
    if (SelectItem < 1 || SelectPrice <= 0) return;
    if (d.mana < static_cast<std::int64_t>(SelectPrice) * SelectCnt) return;
    const std::optional<Purchase> p = Buy(d, SelectItem, SelectCnt, FoodStock);
    if (!p) return;
    DrawRows();
    AddTextCntroller::Spawn(effects_, status_.ManaPanel(), Minus(p->paid));
    status_.RefreshMana();
    if (SelectItem == kFood) {
        AddTextCntroller::Spawn(effects_, status_.FoodPanel(), std::to_string(p->food));
        status_.RefreshFood();
    }
    ctx_.audio.PlaySound(kPurchaseSound, d.sound_volume);
    Root().Child("ConfPanel").shown = false;
}

void ShopExchangeController::BtnItemClose() { Root().Child("ConfPanel").shown = false; }

#include "shops/general/ShopGeneralController.h"

#include "kit/GoodsRow.h"
#include "kit/PurchaseDialog.h"
#include "kit/RowList.h"
#include "kit/effects/AddTextCntroller.h"
#include "shops/general/GeneralGoods.h"

namespace {

using namespace general_store;

FrameSpec GoodsFrame() {
    FrameSpec f;
    f.background = "Back/shop";
    f.titleEn = "General shop";
    f.titleJa = "雑貨屋";
    return f;
}

// Row keys: 0 the food, 1..8 the goods.
std::string RowName(int row) { return row == 0 ? "FoodNode" : "ItemNode" + std::to_string(row); }
int RowItem(int row) { return row == 0 ? kFood : kRowItems[row - 1]; }

std::string Minus(std::int64_t amount) {
    std::string s = "-";
    s += GroupThousands(amount);
    return s;
}

}  // namespace

ShopGeneralController::ShopGeneralController(Context& ctx)
    : StandardScreen(ctx, "ShopGeneralForm", GoodsFrame()),
      time_(ctx.prefs, ctx.clock),
      count_([this] { return Limits(Data(), SelectItem, FoodStock).Max(); },
             [this](std::int32_t c) { CountChanged(c); }) {}

int ShopGeneralController::GetItemPrice(int itemNo) const { return general_store::GetItemPrice(itemNo); }

void ShopGeneralController::BuildContent() {
    const DataStorage& d = Data();
    Widget& list = Content().AddScroll("GoodsList").Fill();
    list.Content()->padding = 12;
    list.Content()->spacing = 8;
    RowTemplate row;
    row.height = 132;
    row.name = RowName;
    row.onTap = [this](int r) { BtnItemSelect(RowItem(r)); };
    row.fill = [this, &d](Widget& node, int r) {
        const int item = RowItem(r);
        kit::FillGoodsRow(node, item == kFood ? "Icon/food1" : d.GetItemPicture(item), GetItemPrice(item), "Icon/money",
                    item == kFood ? d.Tr("Sold Out", "売り切れ") : "");
    };
    kit::FillRows(list, {0, 1, 2, 3, 4, 5, 6, 7, 8}, row);
    Overlay(kit::AddPurchaseDialog(Root(), d, count_, "Icon/money", [this] { BtnItemAccept(); }, [this] { BtnItemClose(); }));
}

void ShopGeneralController::OnOpened() {
    Root().Child("ConfPanel").shown = false;
    FoodStock = kFoodStock.Refill(time_, Ctx().prefs);
    DrawRows();
    SelectItem = 0;
    SelectCnt = 0;
    SelectPrice = 0;
}

void ShopGeneralController::StoreStock() { kFoodStock.Store(time_, Ctx().prefs, FoodStock); }

void ShopGeneralController::DrawRows() {
    const DataStorage& d = Data();
    for (int row = 0; row <= kItemRows; ++row) {
        const int item = RowItem(row);
        Widget& node = Root().Child(RowName(row));
        node.Child("InfoText").text = RowInfo(d, item);
        node.Child("Mask").shown = RowCovered(d, item, FoodStock);
        if (item == kFood) {
            node.Child("NameText").text = d.GetItemName(kFood) + d.Tr("[Stock:", "[在庫:") + std::to_string(FoodStock) + "]";
            node.Child("ItemImage/CntText").text = "";
        } else {
            node.Child("NameText").text = d.GetItemName(item);
            node.Child("ItemImage/CntText").text = std::to_string(d.ItemList[item]);
        }
    }
}

void ShopGeneralController::BtnItemSelect(int itemNo) {
    const DataStorage& d = Data();
    if (!CanOpen(d, itemNo, FoodStock)) return;
    SelectItem = itemNo;
    SelectPrice = GetItemPrice(itemNo);
    Widget& win = Root().Child("ConfPanel/Window");
    win.Child("MsgTitle").text = "- " + d.GetItemName(itemNo) + " -";
    win.Child("Icon").sprite = itemNo == kFood ? "Icon/food1" : d.GetItemPicture(itemNo);
    win.Child("InfoText").text = DialogInfo(d, itemNo);
    count_.Reset(1);
    SelectCnt = 1;
    win.Child("Price").text = GroupThousands(SelectPrice);
    win.Child("Price").color = d.money >= SelectPrice ? colors::White : colors::Red;
    Root().Child("ConfPanel").shown = true;
}

void ShopGeneralController::CountChanged(std::int32_t count) {
    SelectCnt = count;
    Widget& price = Root().Child("ConfPanel/Window/Price");
    const std::int64_t total = static_cast<std::int64_t>(SelectCnt) * SelectPrice;
    price.text = GroupThousands(total);
    price.color = total > Data().money ? colors::Red : colors::White;
    Ctx().audio.PlaySound(kClickSound, Data().sound_volume);
}

void ShopGeneralController::BtnItemAccept() {
    DataStorage& d = Data();
    if (SelectItem < 1 || SelectPrice <= 0) return;
    if (d.money < static_cast<std::int64_t>(SelectPrice) * SelectCnt) return;
    const std::optional<Purchase> p = Buy(d, SelectItem, SelectCnt, FoodStock);
    if (!p) return;
    DrawRows();
    AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), Minus(p->paid));
    if (SelectItem == kFood) {
        AddTextCntroller::Spawn(effects_, Status().FoodPanel(), std::to_string(p->count));
        Status().RefreshFood();
    }
    Status().RefreshMoney();
    Ctx().audio.PlaySound(kPurchaseSound, d.sound_volume);
    Root().Child("ConfPanel").shown = false;
}

void ShopGeneralController::BtnItemClose() { Root().Child("ConfPanel").shown = false; }

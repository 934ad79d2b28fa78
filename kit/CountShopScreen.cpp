// SPDX-License-Identifier: MIT
#include "kit/CountShopScreen.h"

#include "kit/GoodsRow.h"
#include "kit/ListScroll.h"
#include "kit/PurchaseDialog.h"
#include "kit/RowList.h"
#include "kit/effects/AddTextCntroller.h"

namespace {

std::string RowName(int row) { return row == 0 ? "FoodNode" : "ItemNode" + std::to_string(row); }

std::string Minus(std::int64_t amount) {
    std::string s = "-";
    s += GroupThousands(amount);
    return s;
}

}  // namespace

// The base is built first, so it reads shop.scene before shop_ takes the contents over by move.
// The limits function reads SelectItem and FoodStock when it is called, so one count entry serves
// whichever item is selected.
CountShopScreen::CountShopScreen(Context& ctx, CountShop shop)
    : PlaceScreen(ctx, shop.scene, "Back/shop"),
      shop_(std::move(shop)),
      time_(ctx.prefs, ctx.clock),
      count_([this] { return shop_.rules.limits(Data(), SelectItem, FoodStock).Max(); },
             [this](std::int32_t c) { CountChanged(c); }) {}

std::int32_t CountShopScreen::Budget() { return shop_.currency == CountShop::Currency::Money ? Data().money : Data().mana; }

void CountShopScreen::BuildContent() {
    const DataStorage& d = Data();
    const std::string priceIcon = shop_.currency == CountShop::Currency::Money ? "Icon/money" : "Icon/mana";
    Widget& list = kit::AddListScroll(Content(), "GoodsList", 8);
    RowTemplate row;
    row.height = 140;
    row.name = RowName;
    row.onTap = [this](int r) { BtnItemSelect(RowItem(r)); };
    rows_.clear();
    row.fill = [this, &d, &priceIcon](Widget& node, int r) {
        const int item = RowItem(r);
        rows_.push_back(kit::FillGoodsRow(node, item == kFood ? "Icon/food1" : d.GetItemPicture(item), shop_.rules.price(item),
                                          priceIcon, item == kFood ? d.Tr("Sold Out", "売り切れ") : ""));
    };
    std::vector<int> rows;
    for (int r = 0; r <= static_cast<int>(shop_.rowItems.size()); ++r) rows.push_back(r);
    kit::FillRows(list, rows, row);
    dialog_.emplace(kit::AddPurchaseDialog(
        Root(), d, count_, priceIcon, [this] { BtnItemAccept(); }, [this] { BtnItemClose(); }, [this] { BtnInputCnt(); }));
    Overlay(dialog_->modal.shade);
    input_.emplace(kit::AddCountInputPanel(Root(), d, count_));
    Overlay(input_->modal.shade);
}

void CountShopScreen::OnOpened() {
    dialog_->modal.Hide();
    input_->Close();
    FoodStock = shop_.foodStock.Refill(time_, Ctx().prefs);
    DrawRows();
    SelectItem = 0;
    SelectCnt = 0;
    SelectPrice = 0;
}

// Purchases lower only the FoodStock member; this writes it back to the timed stock.
void CountShopScreen::StoreStock() { shop_.foodStock.Store(time_, Ctx().prefs, FoodStock); }

void CountShopScreen::DrawRows() {
    const DataStorage& d = Data();
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const int item = RowItem(row);
        const kit::GoodsRow& node = rows_[static_cast<std::size_t>(row)];
        node.info.text = shop_.rules.rowInfo(d, item);
        node.mask.shown = shop_.rules.covered(d, item, FoodStock);
        if (item == kFood) {
            node.item.name.text =
                d.GetItemName(kFood) + shop_.foodUnit + d.Tr("[Stock:", "[在庫:") + std::to_string(FoodStock) + "]";
            node.item.count.text = "";
        } else {
            node.item.name.text = d.GetItemName(item);
            node.item.count.text = std::to_string(d.ItemList[item]);
        }
    }
}

void CountShopScreen::BtnItemSelect(int itemNo) {
    const DataStorage& d = Data();
    if (!shop_.rules.canOpen(d, itemNo, FoodStock)) return;
    SelectItem = itemNo;
    SelectPrice = GetItemPrice(itemNo);
    const kit::PurchaseDialog& win = *dialog_;
    win.title.text = "- " + d.GetItemName(itemNo) + " -";
    win.icon.sprite = itemNo == kFood ? "Icon/food1" : d.GetItemPicture(itemNo);
    win.caption.text = itemNo == kFood ? shop_.foodCaption : "";
    win.info.text = shop_.rules.dialogInfo(d, itemNo);
    count_.Reset(1);
    SelectCnt = 1;
    ShowCount();
    win.price.text = GroupThousands(SelectPrice);
    win.price.color = Budget() >= SelectPrice ? colors::White : colors::Red;
    win.modal.Show();
}

void CountShopScreen::ShowCount() { count_.CountLabel().text = std::to_string(SelectCnt); }

void CountShopScreen::CountChanged(std::int32_t count) {
    SelectCnt = count;
    ShowCount();
    Widget& price = dialog_->price;
    const std::int64_t total = static_cast<std::int64_t>(SelectCnt) * SelectPrice;
    price.text = GroupThousands(total);
    price.color = total > Budget() ? colors::Red : colors::White;
    Ctx().audio.PlaySound(kClickSound, Data().sound_volume);
}

void CountShopScreen::BtnInputCnt() {
    input_->Open(SelectCnt);
    Ctx().audio.PlaySound(kClickSound, Data().sound_volume);
}

void CountShopScreen::BtnItemAccept() {
    DataStorage& d = Data();
    if (SelectItem < 1 || SelectPrice <= 0) return;
    if (Budget() < static_cast<std::int64_t>(SelectPrice) * SelectCnt)
        return Refuse(shop_.currency == CountShop::Currency::Money ? Shortage::Money : Shortage::Manastones);
    const std::optional<ShopPurchase> p = shop_.foodStock.Sell(
        d.Store(), time_, Ctx().prefs, FoodStock, [&] { return shop_.rules.buy(d, SelectItem, SelectCnt, FoodStock); });
    if (!p) return;
    DrawRows();
    if (shop_.currency == CountShop::Currency::Money) {
        AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), Minus(p->paid));
        Status().RefreshMoney();
    } else {
        AddTextCntroller::Spawn(effects_, Status().ManaPanel(), Minus(p->paid));
        Status().RefreshMana();
    }
    if (SelectItem == kFood) {
        AddTextCntroller::Spawn(effects_, Status().FoodPanel(), std::to_string(p->food));
        Status().RefreshFood();
    }
    Ctx().audio.PlaySound(shop_.purchaseSound, d.sound_volume);
    dialog_->modal.Hide();
}

void CountShopScreen::BtnItemClose() { dialog_->modal.Hide(); }

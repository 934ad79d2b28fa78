// SPDX-License-Identifier: MIT
#include "shops/guildshop/GuildShopController.h"

#include <algorithm>
#include <memory>

#include "kit/Dialogs.h"
#include "kit/ItemRow.h"
#include "kit/NumberText.h"
#include "kit/PurchaseDialog.h"
#include "kit/RowList.h"
#include "kit/Scenes.h"
#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"
#include "kit/effects/AddTextCntroller.h"
#include "shops/guildshop/ShopItemEntries.h"
#include "shops/guildshop/ShopTexts.h"
#include "state/ItemCatalogue.h"
#include "state/StoredKeys.h"

namespace {

constexpr const char* kSortFlagKey = stored_keys::Owned(stored_keys::Prefs, "shopSortFlg");
constexpr const char* kSortOrderKey = stored_keys::Owned(stored_keys::Prefs, "shopSortNo");

using GuildShopLayout::kButtonRow;
using GuildShopLayout::kHeaderTop;
using GuildShopLayout::kRowHeight;
using GuildShopLayout::kSortRow;
constexpr int kEmptyKey = -1;  // the row that clears the chosen shelf

std::string ItemNodeName(int itemNo) { return "ItemNode" + kit::ThreeDigits(itemNo); }

}  // namespace

GuildShopController::GuildShopController(Context& ctx)
    : PlaceScreen(ctx, scenes::kGuildShop, "Back/shop"),
      time_(ctx.prefs, ctx.clock),
      count_([this] { return draft.Limit(); },
             [this](std::int32_t count) {
                 draft.SetCount(count);
                 DrawDraft();
                 Play(kClickSound);
             }) {}

// ---------------------------------------------------------------- layout

void GuildShopController::BuildContent() {
    ui_.emplace(GuildShopLayout::Build(Content(), Root(), Data(), count_));
    count_.AddCountButton([this] { BtnInputCnt(); });
    BindButtons();
    for (Widget* panel : {&ui_->sale.modal.shade, &ui_->conf.dialog.shade, &ui_->input.modal.shade, &ui_->level.dialog.shade})
        Overlay(*panel);
}

void GuildShopController::BindButtons() {
    const GuildShopLayout::Widgets& ui = *ui_;
    ui.header.back.onClick = [this] { BtnShelfBack(); };
    ui.header.sort.onSelect = [this](int v) { DdSortChange(v); };
    ui.header.direction.onClick = [this] { BtnSortFlg(); };
    ui.buttons.replenish.onClick = [this] { BtnReplenishAccept(); };
    ui.buttons.levelUp.onClick = [this] { BtnLevelConf(); };
    kit::WireCloseButton(ui.sale.close, Data(), [this] { SalePanelClose(); });
    ui.conf.dialog.yes.onClick = [this] { BtnConfAccept(); };
    ui.conf.dialog.no.onClick = [this] { BtnConfClose(); };
    ui.level.dialog.yes.onClick = [this] { BtnLevelAccept(); };
    ui.level.dialog.no.onClick = [this] { BtnLevelClose(); };
}

// ---------------------------------------------------------------- opening

void GuildShopController::OnOpened() {
    Context& ctx = Ctx();
    DataStorage& d = Data();
    ctx.audio.PlayMusic(kMusic, d.sound_volume);
    shopSortFlg = ctx.prefs.GetInt(kSortFlagKey, stored_keys::DefaultInt(stored_keys::Prefs, "shopSortFlg"));
    shopSortNo = ctx.prefs.GetInt(kSortOrderKey, stored_keys::DefaultInt(stored_keys::Prefs, "shopSortNo"));
    ui_->header.sort.selected = std::clamp(shopSortNo, 0, 2);
    DrawSortIcon();
    ui_->sale.modal.Hide();
    ui_->conf.dialog.Hide();
    ui_->input.Close();
    ui_->level.dialog.Hide();
    SelectShelf = -1;
    ShowItemMode(false);
    shelves_ = GuildShop::LoadShelves(d);
    const std::int32_t before = d.money;
    const GuildShop::SaleReport report = GuildShop::RunTimedSale(d, shelves_, time_, ctx.random);
    if (!report.Empty()) ShowSale(report, d.money - before);
    CreateShelfList();
    draft = {};
}

// Pausing and closing both mark the time under the sale's key, which keeps the time spent on the
// screen out of the next sale.
void GuildShopController::OnPause() { time_.Mark(GuildShop::kDateKey); }
void GuildShopController::OnClose() { time_.Mark(GuildShop::kDateKey); }

void GuildShopController::ShowSale(const GuildShop::SaleReport& report, std::int32_t gained) {
    ui_->sale.price.text = GroupThousands(report.total);
    ui_->sale.items.text = GuildShop::SaleItemText(Data(), report);
    ui_->sale.modal.Show();
    FloatMoney(gained);
    Status().RefreshMoney();
    Play(kCoinSound);
}

void GuildShopController::SalePanelClose() { ui_->sale.modal.Hide(); }

// ---------------------------------------------------------------- lists

void GuildShopController::ShowItemMode(bool itemMode) {
    const GuildShopLayout::Widgets& ui = *ui_;
    const DataStorage& d = Data();
    for (Widget* w : {&ui.header.back, &ui.header.direction, &ui.header.sort}) w->shown = itemMode;
    ui.header.strip.offsetMin.y = -(kHeaderTop + (itemMode ? kSortRow : 0));
    ui.buttons.panel.shown = !itemMode;
    ui.buttons.levelUp.shown = d.GuildShopLevel < GuildShop::kMaxLevel;
    ui.header.title.text = itemMode ? d.Tr("Please select the item to sell.", "販売するアイテムを選択してください。")
                                    : d.Tr("Please select a shelf.", "棚を選択してください。");
    // The item list leaves room for its sort controls; the shelf list for its two buttons.
    Widget& list = ui.list;
    list.offsetMax.y = -(kHeaderTop + (itemMode ? kSortRow : 0));
    list.offsetMin.y = itemMode ? 0 : kButtonRow;
}

void GuildShopController::CreateShelfList() {
    std::vector<int> keys(shelves_.Count());
    for (int s = 0; s < shelves_.Count(); ++s) keys[s] = s;
    RowTemplate row;
    row.height = kRowHeight;
    row.name = [](int s) { return "ShelfNode" + std::to_string(s); };
    shelfCounts_.clear();
    row.fill = [this](Widget& r, int s) {
        const GuildShop::ShelfView v = GuildShop::DrawShelf(Data(), shelves_, s);
        const kit::ItemRow item = kit::FillItemRow(r, {v.sprite, -1, v.name, 0});
        item.count.text = v.count;
        item.price.text = v.price;
        item.priceIcon.sprite = "Icon/money";
        shelfCounts_.push_back(&item.count);
        Widget& no = r.AddText("ShelfNo", "No." + std::to_string(s + 1), 22).Anchors(1, 1, 1, 1).Offsets(-120, -40, -16, -8);
        no.align = TextAlign::Right;
        no.color = palette::kRibbon;
        no.bold = true;
    };
    row.onTap = [this](int s) { BtnSelectShelf(s); };
    kit::FillRows(ui_->list, keys, row);
}

void GuildShopController::CreateItemList() {
    shelfCounts_.clear();  // the shelf rows go
    const DataStorage& d = Data();
    std::vector<int> keys{kEmptyKey};
    for (const SortItem& e : GuildShop::CreateItemEntries(d, shelves_, SelectShelf, shopSortNo, shopSortFlg))
        keys.push_back(e.ItemNo);
    RowTemplate row;
    row.height = kRowHeight;
    row.name = [](int key) { return key == kEmptyKey ? std::string("EmptyNode") : ItemNodeName(key); };
    row.fill = [this](Widget& r, int key) {
        const DataStorage& data = Data();
        if (key == kEmptyKey) {
            r.color = Color::Rgb255(222, 200, 170);
            r.AddText("Text", data.Tr("Empty the shelf", "棚を空にする"), 28).Fill(10).WithColor(colors::DarkText).bold = true;
            return;
        }
        kit::FillItemRow(r, {ItemCatalogue::Picture(key), data.ItemList[key], data.GetItemName(key), GuildShop::ShelfPrice(key)});
    };
    row.onTap = [this](int key) {
        if (key == kEmptyKey) BtnEmptyShelf();
        else BtnSelectItem(key);
    };
    kit::FillRows(ui_->list, keys, row);
}

void GuildShopController::BtnSelectShelf(int shelf) {
    if (!shelves_.Has(shelf)) return;
    // Set before the list is built, because CreateItemList uses it to keep the item already on
    // this shelf among the choices.
    SelectShelf = shelf;
    ShowItemMode(true);
    CreateItemList();
}

// Also the way out after placing or emptying. Rebuilding the shelf rows here is what makes the
// changed shelf appear with its new item and count.
void GuildShopController::BtnShelfBack() {
    SelectShelf = -1;
    ShowItemMode(false);
    CreateShelfList();
}

void GuildShopController::DrawSortIcon() { ui_->header.directionIcon.sprite = shopSortFlg != 0 ? "Icon/ArrowB" : "Icon/ArrowT"; }

void GuildShopController::BtnSortFlg() {
    shopSortFlg = shopSortFlg == 0 ? 1 : 0;
    DrawSortIcon();
    Ctx().prefs.SetInt(kSortFlagKey, shopSortFlg);
    if (SelectShelf >= 0) CreateItemList();
}

void GuildShopController::DdSortChange(int value) {
    if (SelectShelf < 0) return;
    shopSortNo = value;
    Ctx().prefs.SetInt(kSortOrderKey, shopSortNo);
    CreateItemList();
}

// ---------------------------------------------------------------- placing

void GuildShopController::BtnSelectItem(int itemNo) {
    const DataStorage& d = Data();
    if (!shelves_.Has(SelectShelf) || itemNo <= 0 || itemNo >= static_cast<int>(d.ItemList.size())) return;
    draft = PlacingDraft::Open(shelves_, SelectShelf, itemNo, d.ItemList[itemNo]);
    const GuildShopLayout::ConfPanel& conf = ui_->conf;
    conf.icon.sprite = ItemCatalogue::Picture(itemNo);
    conf.name.text = d.GetItemName(itemNo);
    conf.price.text = GroupThousands(GuildShop::ShelfPrice(itemNo));
    count_.Reset(draft.SelectItemCnt);
    DrawDraft();
    conf.dialog.Show();
}

void GuildShopController::DrawDraft() {
    ui_->conf.stock.text = std::to_string(draft.StockAfter());
    count_.CountLabel().text = std::to_string(draft.SelectItemCnt);
}

void GuildShopController::BtnInputCnt() {
    ui_->input.Open(draft.SelectItemCnt);
    Play(kClickSound);
}

void GuildShopController::BtnConfAccept() {
    if (!GuildShop::Place(Data(), shelves_, SelectShelf, draft)) return;
    draft = {};
    ui_->conf.dialog.Hide();
    BtnShelfBack();
}

void GuildShopController::BtnConfClose() {
    draft = {};
    ui_->conf.dialog.Hide();
}

// On a shelf that is already empty ClearShelf saves nothing, but the player still returns to the
// shelf list.
void GuildShopController::BtnEmptyShelf() {
    GuildShop::ClearShelf(Data(), shelves_, SelectShelf);
    BtnShelfBack();
}

void GuildShopController::BtnReplenishAccept() {
    const std::vector<int> changed = GuildShop::Replenish(Data(), shelves_);
    for (int s : changed)
        if (s >= 0 && s < static_cast<int>(shelfCounts_.size()))
            shelfCounts_[static_cast<std::size_t>(s)]->text = std::to_string(shelves_.ShopItemCnt[s]);
    Play(kReplenishSound);
}

// ---------------------------------------------------------------- level-up

void GuildShopController::BtnLevelConf() {
    const DataStorage& d = Data();
    const GuildShopLayout::LevelPanel& level = ui_->level;
    level.dialog.message.text = GuildShop::LevelUpInfo(d);
    level.price.color = d.money >= GuildShop::kLevelUpPrice ? colors::White : colors::Red;
    level.dialog.Show();
}

void GuildShopController::BtnLevelAccept() {
    const DataStorage& d = Data();
    if (d.GuildShopLevel < GuildShop::kMaxLevel && d.money < GuildShop::kLevelUpPrice) return Refuse(Shortage::Money);
    if (!GuildShop::LevelUp(Data(), shelves_)) return;
    Status().RefreshMoney();
    ui_->level.dialog.Hide();
    Play(kCoinSound);
    ShowItemMode(false);
    CreateShelfList();
    FloatMoney(-GuildShop::kLevelUpPrice);
}

void GuildShopController::BtnLevelClose() { ui_->level.dialog.Hide(); }

// ---------------------------------------------------------------- effects

void GuildShopController::Play(const char* sound) { Ctx().audio.PlaySound(sound, Data().sound_volume); }

// The minus sign is added separately: -100000 is grouped as 100000 and "-" goes in front, while a
// gain gets no sign. The 64-bit parameter means that negating any int32 amount cannot overflow.
void GuildShopController::FloatMoney(std::int64_t amount) {
    if (amount == 0) return;
    AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), amount < 0 ? "-" + GroupThousands(-amount) : GroupThousands(amount));
}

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
#include "kit/effects/AddTextCntroller.h"
#include "kit/ScrollBar.h"
#include "shops/guildshop/ShopItemEntries.h"
#include "shops/guildshop/ShopTexts.h"
#include "state/ItemCatalogue.h"
#include "state/StoredKeys.h"

namespace {

constexpr const char* kSortFlagKey = stored_keys::Owned(stored_keys::Prefs, "shopSortFlg");
constexpr const char* kSortOrderKey = stored_keys::Owned(stored_keys::Prefs, "shopSortNo");

constexpr float kHeaderTop = 64;      // the list title
constexpr float kSortRow = 84;        // back, sort drop-down and direction (item list only)
constexpr float kButtonRow = 96;      // replenish and add shelves (shelf list only)
constexpr float kRowHeight = 112;
constexpr int kEmptyKey = -1;         // the row that clears the chosen shelf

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
    Widget& content = Content();
    BuildHeader(content);
    Widget& list = content.AddScroll("ShopList").Fill();
    kit::AddScrollBar(list);
    list.Content()->padding = 10;
    list.Content()->spacing = 8;
    Widget& buttons = content.AddPanel("ShelfButtons").Anchors(0, 0, 1, 0).Offsets(0, 0, 0, kButtonRow);
    buttons.look = Look::DarkWindow;
    buttons.color = palette::kWood;
    const DataStorage& d = Data();
    buttons.AddButton("BtnReplenish", d.Tr("Replenish", "補充する"), [this] { BtnReplenishAccept(); })
        .Anchors(0, 0, 0.5f, 1).Offsets(16, 14, -8, -14);
    buttons.AddButton("BtnLevelup", d.Tr("Add shelves", "棚の増築"), [this] { BtnLevelConf(); })
        .Anchors(0.5f, 0, 1, 1).Offsets(8, 14, -16, -14).look = Look::SecondaryButton;
    BuildSalePanel();
    BuildConfPanel();
    BuildLevelPanel();
}

void GuildShopController::BuildHeader(Widget& content) {
    const DataStorage& d = Data();
    Widget& strip = content.AddPanel("HeaderStrip").Anchors(0, 1, 1, 1).Offsets(0, -kHeaderTop - kSortRow, 0, 0);
    strip.look = Look::DarkWindow;
    strip.color = palette::kWood;
    Widget& title = content.AddText("ListTitle", "", 26).Anchors(0, 1, 1, 1).Offsets(16, -kHeaderTop + 6, -16, -6);
    title.bold = true;
    content.AddButton("BtnBack", d.Tr("Back", "戻る"), [this] { BtnShelfBack(); }).Anchors(0, 1, 0, 1)
        .Offsets(16, -kHeaderTop - kSortRow + 10, 150, -kHeaderTop - 6).look = Look::SecondaryButton;
    Widget& sort = content.Add(std::make_unique<Widget>("DbSort", WidgetKind::Dropdown));
    sort.Anchors(0, 1, 1, 1).Offsets(166, -kHeaderTop - kSortRow + 10, -100, -kHeaderTop - 6);
    sort.look = Look::Card;
    sort.color = palette::kParchment;
    sort.fontSize = 24;
    sort.options = {d.Tr("Item No", "アイテムNo順"), d.Tr("Price", "価格順"), d.Tr("Number of items owned", "所持数順")};
    sort.onSelect = [this](int v) { DdSortChange(v); };
    Widget& dir = content.AddButton("BtnSort", "", [this] { BtnSortFlg(); }).Anchors(1, 1, 1, 1)
                      .Offsets(-88, -kHeaderTop - kSortRow + 10, -16, -kHeaderTop - 6);
    dir.look = Look::SecondaryButton;
    dir.AddImage("Icon").Fill(8);
}

void GuildShopController::BuildSalePanel() {
    const DataStorage& d = Data();
    Widget& win = layout::AddModalWindow(Root(), "SalePanel", 560, 620);
    win.AddText("MsgTitle", d.Tr("Items were sold.", "アイテムが販売できました。"), 30).Anchors(0, 1, 1, 1)
        .Offsets(20, -76, -20, -16).WithColor(palette::kGold).bold = true;
    win.AddImage("MoneyIcon", "Icon/money").Anchors(0.5f, 1, 0.5f, 1).Offsets(-170, -136, -126, -92);
    win.AddText("Price", "", 34).Anchors(0.5f, 1, 0.5f, 1).Offsets(-116, -140, 220, -88).Align(TextAlign::Left).bold = true;
    Widget& items = win.AddPanel("ItemText").Anchors(0, 0, 1, 1).Offsets(24, 120, -24, -156);
    items.look = Look::Track;
    items.color = Color::Rgb255(40, 26, 16);
    Widget& text = items.AddText("Text", "", 24).Fill(12);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    kit::AddCloseButton(win, d, [this] { SalePanelClose(); });
    Overlay(*win.parent);
}

void GuildShopController::BuildConfPanel() {
    const DataStorage& d = Data();
    ConfirmSpec ask;
    ask.title = d.Tr("- Place the items on the shelf -", "- 棚にアイテムを陳列する -");
    ask.message = d.Tr("How many items will you place ?", "いくつ陳列しますか？");
    ask.yes = d.Tr("To place", "陳列する");
    ask.no = d.Tr("Close", "しない");
    ask.onYes = [this] { BtnConfAccept(); };
    ask.onNo = [this] { BtnConfClose(); };
    ask.width = 580;
    ask.height = 600;
    Widget& shade = kit::AddConfirmDialog(Root(), "ConfPanel", std::move(ask));
    Widget& win = shade.Child("Window");
    win.Child("TitleText").fontSize = d.IsJapanese() ? 30 : 28;
    Widget& icon = win.AddImage("Icon").Anchors(0, 1, 0, 1).Offsets(30, -204, 150, -84);
    Widget& stock = icon.AddText("Text", "", 24).Anchors(0, 0, 1, 0).Offsets(-10, -70, 10, -34);
    stock.bold = true;
    // What stays in the guild's stock once the chosen count is on the shelf.
    icon.AddText("StockTitle", d.Tr("In stock", "在庫"), 20).Anchors(0, 0, 1, 0).Offsets(-20, -32, 20, -2)
        .WithColor(palette::kGold);
    win.AddText("Name", "", 28).Anchors(0, 1, 1, 1).Offsets(170, -140, -20, -88).Align(TextAlign::Left).bold = true;
    win.AddImage("PriceIcon", "Icon/money").Anchors(0, 1, 0, 1).Offsets(170, -196, 210, -156);
    win.AddText("Price", "", 28).Anchors(0, 1, 1, 1).Offsets(220, -198, -20, -154).Align(TextAlign::Left);
    win.Child("MsgText").Anchors(0, 1, 1, 1).Offsets(24, -340, -24, -284);
    win.Child("MsgText").fontSize = 26;
    count_.Build(win, d).Anchors(0.5f, 1, 0.5f, 1).Offsets(-230, -440, 230, -356);
    count_.AddCountButton([this] { BtnInputCnt(); });
    Overlay(shade);
    input_.emplace(kit::AddCountInputPanel(Root(), d, [this] { BtnInputCntAccept(); }, [this] { BtnInputCntClose(); }));
    Overlay(input_->modal.shade);
}

void GuildShopController::BuildLevelPanel() {
    const DataStorage& d = Data();
    ConfirmSpec ask;
    ask.title = d.Tr("- Add shelves -", "- 棚の増築 -");
    ask.yes = d.Tr("To add", "増築する");
    ask.no = d.Tr("Close", "しない");
    ask.onYes = [this] { BtnLevelAccept(); };
    ask.onNo = [this] { BtnLevelClose(); };
    ask.height = 420;
    Widget& shade = kit::AddConfirmDialog(Root(), "LevelConfPanel", std::move(ask));
    Widget& win = shade.Child("Window");
    win.Child("MsgText").Anchors(0, 1, 1, 1).Offsets(24, -190, -24, -80);
    win.AddImage("PriceIcon", "Icon/money").Anchors(0.5f, 1, 0.5f, 1).Offsets(-120, -256, -76, -212);
    win.AddText("Price", GroupThousands(GuildShop::kLevelUpPrice), 32).Anchors(0.5f, 1, 0.5f, 1)
        .Offsets(-66, -260, 160, -208).Align(TextAlign::Left).bold = true;
    Overlay(shade);
}

// ---------------------------------------------------------------- opening

void GuildShopController::OnOpened() {
    Context& ctx = Ctx();
    DataStorage& d = Data();
    ctx.audio.PlayMusic(kMusic, d.sound_volume);
    shopSortFlg = ctx.prefs.GetInt(kSortFlagKey, 0);
    shopSortNo = ctx.prefs.GetInt(kSortOrderKey, 0);
    Root().Child("DbSort").selected = std::clamp(shopSortNo, 0, 2);
    DrawSortIcon();
    for (const char* panel : {"SalePanel", "ConfPanel", "InputPanel", "LevelConfPanel"}) Root().Child(panel).shown = false;
    SelectShelf = -1;
    ShowItemMode(false);
    shelves_ = GuildShop::LoadShelves(d);
    const std::int32_t before = d.money;
    const GuildShop::SaleReport report = GuildShop::RunTimedSale(d, shelves_, time_, ctx.random);
    if (!report.Empty()) ShowSale(report, d.money - before);
    CreateShelfList();
    draft = {};
}

void GuildShopController::OnPause() { time_.Mark(GuildShop::kDateKey); }
void GuildShopController::OnClose() { time_.Mark(GuildShop::kDateKey); }

void GuildShopController::ShowSale(const GuildShop::SaleReport& report, std::int32_t gained) {
    Widget& win = Root().Child("SalePanel/Window");
    win.Child("Price").text = GroupThousands(report.total);
    win.Child("ItemText/Text").text = GuildShop::SaleItemText(Data(), report);
    Root().Child("SalePanel").shown = true;
    FloatMoney(gained);
    Status().RefreshMoney();
    Play(kCoinSound);
}

void GuildShopController::SalePanelClose() { Root().Child("SalePanel").shown = false; }

// ---------------------------------------------------------------- lists

void GuildShopController::ShowItemMode(bool itemMode) {
    Widget& root = Root();
    const DataStorage& d = Data();
    for (const char* w : {"BtnBack", "BtnSort", "DbSort"}) root.Child(w).shown = itemMode;
    root.Child("HeaderStrip").offsetMin.y = -(kHeaderTop + (itemMode ? kSortRow : 0));
    root.Child("ShelfButtons").shown = !itemMode;
    root.Child("BtnLevelup").shown = d.GuildShopLevel < GuildShop::kMaxLevel;
    root.Child("ListTitle").text = itemMode ? d.Tr("Please select the item to sell.", "販売するアイテムを選択してください。")
                                            : d.Tr("Please select a shelf.", "棚を選択してください。");
    // The item list leaves room for its sort controls; the shelf list for its two buttons.
    Widget& list = root.Child("ShopList");
    list.offsetMax.y = -(kHeaderTop + (itemMode ? kSortRow : 0));
    list.offsetMin.y = itemMode ? 0 : kButtonRow;
}

void GuildShopController::CreateShelfList() {
    std::vector<int> keys(shelves_.Count());
    for (int s = 0; s < shelves_.Count(); ++s) keys[s] = s;
    RowTemplate row;
    row.height = kRowHeight;
    row.name = [](int s) { return "ShelfNode" + std::to_string(s); };
    row.fill = [this](Widget& r, int s) {
        const GuildShop::ShelfView v = GuildShop::DrawShelf(Data(), shelves_, s);
        kit::FillItemRow(r, {v.sprite, -1, v.name, 0});
        r.Child("ItemImage/CntText").text = v.count;
        r.Child("PriceText").text = v.price;
        r.Child("PriceIcon").sprite = "Icon/money";
        Widget& no = r.AddText("ShelfNo", "No." + std::to_string(s + 1), 22).Anchors(1, 1, 1, 1).Offsets(-120, -40, -16, -8);
        no.align = TextAlign::Right;
        no.color = palette::kRibbon;
        no.bold = true;
    };
    row.onTap = [this](int s) { BtnSelectShelf(s); };
    kit::FillRows(Root().Child("ShopList"), keys, row);
}

void GuildShopController::CreateItemList() {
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
        kit::FillItemRow(r, {ItemCatalogue::Picture(key), data.ItemList[key], data.GetItemName(key),
                             GuildShop::ShelfPrice(key)});
    };
    row.onTap = [this](int key) {
        if (key == kEmptyKey) BtnEmptyShelf();
        else BtnSelectItem(key);
    };
    kit::FillRows(Root().Child("ShopList"), keys, row);
}

void GuildShopController::BtnSelectShelf(int shelf) {
    if (!shelves_.Has(shelf)) return;
    SelectShelf = shelf;
    ShowItemMode(true);
    CreateItemList();
}

void GuildShopController::BtnShelfBack() {
    SelectShelf = -1;
    ShowItemMode(false);
    CreateShelfList();
}

void GuildShopController::DrawSortIcon() {
    Root().Child("BtnSort/Icon").sprite = shopSortFlg != 0 ? "Icon/ArrowB" : "Icon/ArrowT";
}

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
    Widget& win = Root().Child("ConfPanel/Window");
    win.Child("Icon").sprite = ItemCatalogue::Picture(itemNo);
    win.Child("Name").text = d.GetItemName(itemNo);
    win.Child("Price").text = GroupThousands(GuildShop::ShelfPrice(itemNo));
    count_.Reset(draft.SelectItemCnt);
    DrawDraft();
    Root().Child("ConfPanel").shown = true;
}

void GuildShopController::DrawDraft() {
    Root().Child("ConfPanel/Window/Icon/Text").text = std::to_string(draft.StockAfter());
    count_.CountLabel().text = std::to_string(draft.SelectItemCnt);
}

void GuildShopController::BtnInputCnt() {
    input_->Open(draft.SelectItemCnt);
    Play(kClickSound);
}

void GuildShopController::BtnInputCntAccept() {
    input_->Accept(count_);
}

void GuildShopController::BtnInputCntClose() { input_->Close(); }

void GuildShopController::BtnConfAccept() {
    if (!GuildShop::Place(Data(), shelves_, SelectShelf, draft)) return;
    draft = {};
    Root().Child("ConfPanel").shown = false;
    BtnShelfBack();
}

void GuildShopController::BtnConfClose() {
    draft = {};
    Root().Child("ConfPanel").shown = false;
}

void GuildShopController::BtnEmptyShelf() {
    GuildShop::ClearShelf(Data(), shelves_, SelectShelf);
    BtnShelfBack();
}

void GuildShopController::BtnReplenishAccept() {
    const std::vector<int> changed = GuildShop::Replenish(Data(), shelves_);
    for (int s : changed)
        if (Widget* row = Root().Find("ShelfNode" + std::to_string(s)))
            row->Child("ItemImage/CntText").text = std::to_string(shelves_.ShopItemCnt[s]);
    Play(kReplenishSound);
}

// ---------------------------------------------------------------- level-up

void GuildShopController::BtnLevelConf() {
    const DataStorage& d = Data();
    Widget& win = Root().Child("LevelConfPanel/Window");
    win.Child("MsgText").text = GuildShop::LevelUpInfo(d);
    win.Child("Price").color = d.money >= GuildShop::kLevelUpPrice ? colors::White : colors::Red;
    Root().Child("LevelConfPanel").shown = true;
}

void GuildShopController::BtnLevelAccept() {
    const DataStorage& d = Data();
    if (d.GuildShopLevel < GuildShop::kMaxLevel && d.money < GuildShop::kLevelUpPrice) return Refuse(Shortage::Money);
    if (!GuildShop::LevelUp(Data(), shelves_)) return;
    Status().RefreshMoney();
    Root().Child("LevelConfPanel").shown = false;
    Play(kCoinSound);
    ShowItemMode(false);
    CreateShelfList();
    FloatMoney(-GuildShop::kLevelUpPrice);
}

void GuildShopController::BtnLevelClose() { Root().Child("LevelConfPanel").shown = false; }

// ---------------------------------------------------------------- effects

void GuildShopController::Play(const char* sound) { Ctx().audio.PlaySound(sound, Data().sound_volume); }

void GuildShopController::FloatMoney(std::int64_t amount) {
    if (amount == 0) return;
    AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), amount < 0 ? "-" + GroupThousands(-amount) : GroupThousands(amount));
}

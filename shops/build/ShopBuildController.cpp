// SPDX-License-Identifier: MIT
#include "shops/build/ShopBuildController.h"

#include <vector>

#include "kit/Dialogs.h"
#include "kit/ListScroll.h"
#include "kit/RowList.h"
#include "kit/Scenes.h"
#include "kit/effects/AddTextCntroller.h"
#include "shops/build/BuildRules.h"
#include "shops/build/BuildTexts.h"

namespace {

// Names the row when it is built and finds it again in DrawRow; row 2 is "BuildNode2".
std::string RowName(int row) { return "BuildNode" + std::to_string(row); }

}  // namespace

ShopBuildController::ShopBuildController(Context& ctx) : PlaceScreen(ctx, scenes::kShopBuild, "Back/shop") {}

void ShopBuildController::BuildContent() {
    const DataStorage& d = Data();
    Widget& list = kit::AddListScroll(Content(), "BuildList", 10);
    RowTemplate row;
    row.height = 146;
    row.name = RowName;
    row.onTap = [this](int r) { BtnBuildSelect(r); };
    std::vector<Row> rows;
    row.fill = [&rows](Widget& node, int r) {
        node.AddImage("Icon", build_texts::ConfirmIcon(r)).Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -50, 110, 50);
        Widget& name = node.AddText("Name", "", 28)
                           .Anchors(0, 1, 1, 1)
                           .Offsets(122, -48, -196, -8)
                           .Align(TextAlign::Left)
                           .WithColor(colors::DarkText);
        name.bold = true;
        Widget& info = node.AddText("Info", "", 21)
                           .Anchors(0, 0, 1, 1)
                           .Offsets(122, 8, -12, -52)
                           .Align(TextAlign::Left)
                           .WithColor(colors::DarkText);
        node.AddImage("MoneyIcon", "Icon/money").Anchors(1, 1, 1, 1).Offsets(-190, -44, -156, -10);
        Widget& price = node.AddText("Price", "", 26)
                            .Anchors(1, 1, 1, 1)
                            .Offsets(-152, -46, -14, -8)
                            .Align(TextAlign::Right)
                            .WithColor(colors::DarkText);
        price.bold = true;
        Widget& mask = node.AddPanel("Mask").Fill();
        mask.color = Color::Rgb255(20, 20, 20, 170);
        mask.shown = false;
        rows.push_back({node, name, info, price, mask});
    };
    static_assert(build_rules::kRows == 5, "one row per building");
    kit::FillRows(list, {1, 2, 3, 4, 5}, row);
    // Once every facility stands the list is empty: it says so.
    Widget& allBuilt = list.AddText("AllBuiltText", d.Tr("Everything is built.", "すべて建築済みです。"), 28)
                           .Anchors(0, 1, 1, 1)
                           .Offsets(20, -120, -20, -30)
                           .WithColor(colors::DarkText);
    allBuilt.shown = false;

    ConfirmSpec dialog;
    dialog.title = " ";
    dialog.yes = d.Tr("To purchase", "購入する");
    dialog.no = d.Tr("Close", "しない");
    dialog.onYes = [this] { BtnBuildAccept(); };
    dialog.onNo = [this] { BtnBuildClose(); };
    dialog.width = 580;
    dialog.height = 560;
    const kit::ConfirmDialog conf = kit::AddConfirmDialog(Root(), "ConfPanel", dialog);
    Overlay(conf);
    Widget& win = conf.window;
    conf.message.Anchors(0, 1, 1, 1).Offsets(24, -380, -24, -256).fontSize = 24;
    Widget& icon = win.AddImage("Icon").Anchors(0.5f, 1, 0.5f, 1).Offsets(-100, -250, 100, -80);
    win.AddImage("MoneyIcon", "Icon/money").Anchors(0.5f, 0, 0.5f, 0).Offsets(-150, 128, -110, 168);
    Widget& price = win.AddText("Price", "", 30).Anchors(0.5f, 0, 0.5f, 0).Offsets(-100, 128, 170, 168).Align(TextAlign::Left);
    price.bold = true;
    ui_.emplace(Widgets{{rows[0], rows[1], rows[2], rows[3], rows[4]}, allBuilt, {conf, icon, price}});
}

void ShopBuildController::OnOpened() {
    ui_->conf.dialog.Hide();
    SelectBuild = 0;
    SelectPrice = 0;
    DrawRows();
}

void ShopBuildController::DrawRows() {
    bool anyRow = false;
    for (int row = 1; row <= build_rules::kRows; ++row) {
        DrawRow(row);
        anyRow = anyRow || ui_->rows[row - 1].node.shown;
    }
    ui_->allBuilt.shown = !anyRow;
}

void ShopBuildController::DrawRow(int row) {
    const DataStorage& d = Data();
    const Row& r = ui_->rows[row - 1];
    r.node.shown = build_rules::RowShown(d, row);
    r.name.text = build_texts::RowName(d, row);
    r.info.text = build_texts::RowInfo(d, row);
    r.price.text = GroupThousands(build_rules::GetBuildPrice(d, row));
    r.mask.shown = build_rules::RowLocked(d, row);
}

void ShopBuildController::BtnBuildSelect(int row) {
    const DataStorage& d = Data();
    if (!build_rules::RowOpens(d, row)) return;
    SelectBuild = row;
    SelectPrice = build_rules::GetBuildPrice(d, row);
    const ConfPanel& conf = ui_->conf;
    conf.dialog.title->text = build_texts::ConfirmTitle(d, row);
    conf.icon.sprite = build_texts::ConfirmIcon(row);
    conf.dialog.message.text = build_texts::ConfirmInfo(d, row);
    conf.price.text = GroupThousands(SelectPrice);
    conf.price.color = d.money >= SelectPrice ? colors::White : colors::Red;
    conf.dialog.Show();
}

void ShopBuildController::BtnBuildAccept() {
    DataStorage& d = Data();
    if (SelectBuild <= 0 || SelectPrice <= 0) return;
    if (d.money < SelectPrice) return Refuse(Shortage::Money);
    const std::optional<std::int32_t> paid = build_rules::BuyBuild(d, SelectBuild);
    if (!paid) return;
    DrawRows();
    std::string amount = "-";  // appended, not "-" + ...: GCC 12 warns falsely on that form
    amount += GroupThousands(*paid);
    AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), amount);
    Status().RefreshMoney();
    Ctx().audio.PlaySound(kPurchaseSound, d.sound_volume);
    ui_->conf.dialog.Hide();
}

void ShopBuildController::BtnBuildClose() { ui_->conf.dialog.Hide(); }

#include "shops/build/ShopBuildController.h"

#include "kit/ScreenFrame.h"
#include "kit/effects/AddTextCntroller.h"
#include "shops/build/BuildRules.h"
#include "shops/build/BuildTexts.h"

namespace {
std::string RowName(int row) { return "BuildNode" + std::to_string(row); }
}  // namespace

ShopBuildController::ShopBuildController(Context& ctx)
    : Screen("ShopBuildForm"), ctx_(ctx), shell_(ctx, *this), status_(ctx.data) {}

std::string ShopBuildController::GetTextLanguage(const std::string& ja, const std::string& en,
                                                 const std::string& colour) const {
    const std::string& t = ctx_.data.IsJapanese() ? ja : en;
    if (colour.empty()) return t;
    std::string out = "<color=";
    out.append(colour).append(">").append(t).append("</color>");
    return out;
}

void ShopBuildController::Open() {
    BuildLayout();
    Root().Child("ConfPanel").shown = false;
    SelectBuild = 0;
    SelectPrice = 0;
    for (int row = 1; row <= build_rules::kRows; ++row) DrawRow(row);
}

void ShopBuildController::BuildLayout() {
    Widget& root = Root();
    root.AddImage("Background", "Back/shop").Fill().preserveAspect = false;
    status_.Build(root);
    layout::AddPlaceTitle(root, GetTextLanguage("建築屋", "Building shop", ""));
    Widget& items = *layout::AddContentArea(root).AddScroll("BuildList").Fill().Content();
    items.padding = 12;
    items.spacing = 10;
    for (int row = 1; row <= build_rules::kRows; ++row) {
        Widget& node = items.AddButton(RowName(row), "", [this, row] { BtnBuildSelect(row); });
        node.look = Look::Card;
        node.color = palette::kParchment;
        node.preferredSize = 146;
        node.AddImage("Icon", build_texts::ConfirmIcon(row)).Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -50, 110, 50);
        node.AddText("Name", "", 28).Anchors(0, 1, 1, 1).Offsets(122, -48, -196, -8).Align(TextAlign::Left)
            .WithColor(colors::DarkText).bold = true;
        node.AddText("Info", "", 21).Anchors(0, 0, 1, 1).Offsets(122, 8, -12, -52).Align(TextAlign::Left)
            .WithColor(colors::DarkText);
        node.AddImage("MoneyIcon", "Icon/money").Anchors(1, 1, 1, 1).Offsets(-190, -44, -156, -10);
        node.AddText("Price", "", 26).Anchors(1, 1, 1, 1).Offsets(-152, -46, -14, -8).Align(TextAlign::Right)
            .WithColor(colors::DarkText).bold = true;
        Widget& mask = node.AddPanel("Mask").Fill();
        mask.color = Color::Rgb255(20, 20, 20, 170);
        mask.shown = false;
    }
    shell_.Build(true, false);

    Widget& win = layout::AddModalWindow(root, "ConfPanel", 580, 560);
    win.AddText("MsgTitle", "", 30).Anchors(0, 1, 1, 1).Offsets(20, -70, -20, -16).WithColor(palette::kGold).bold = true;
    win.AddImage("Icon").Anchors(0.5f, 1, 0.5f, 1).Offsets(-100, -250, 100, -80);
    win.AddText("InfoText", "", 24).Anchors(0, 1, 1, 1).Offsets(24, -380, -24, -256);
    win.AddImage("MoneyIcon", "Icon/money").Anchors(0.5f, 0, 0.5f, 0).Offsets(-150, 128, -110, 168);
    win.AddText("Price", "", 30).Anchors(0.5f, 0, 0.5f, 0).Offsets(-100, 128, 170, 168).Align(TextAlign::Left).bold = true;
    win.AddButton("BtnYES", GetTextLanguage("購入する", "To purchase", ""), [this] { BtnBuildAccept(); })
        .Anchors(0.05f, 0, 0.48f, 0).Offsets(0, 24, 0, 104);
    win.AddButton("BtnNo", GetTextLanguage("しない", "Close", ""), [this] { BtnBuildClose(); })
        .Anchors(0.52f, 0, 0.95f, 0).Offsets(0, 24, 0, 104).look = Look::SecondaryButton;
    shell_.RaiseOverlays();  // the dialog's shade covers the bottom bar; the fade covers all
}

void ShopBuildController::DrawRow(int row) {
    const DataStorage& d = ctx_.data;
    Widget& node = Root().Child(RowName(row));
    node.shown = build_rules::RowShown(d, row);
    node.Child("Name").text = build_texts::RowName(d, row);
    node.Child("Info").text = build_texts::RowInfo(d, row);
    node.Child("Price").text = GroupThousands(build_rules::GetBuildPrice(d, row));
    node.Child("Mask").shown = build_rules::RowLocked(d, row);
}

void ShopBuildController::BtnBuildSelect(int row) {
    const DataStorage& d = ctx_.data;
    if (!build_rules::RowOpens(d, row)) return;
    SelectBuild = row;
    SelectPrice = build_rules::GetBuildPrice(d, row);
    Widget& win = Root().Child("ConfPanel/Window");
    win.Child("MsgTitle").text = build_texts::ConfirmTitle(d, row);
    win.Child("Icon").sprite = build_texts::ConfirmIcon(row);
    win.Child("InfoText").text = build_texts::ConfirmInfo(d, row);
    win.Child("Price").text = GroupThousands(SelectPrice);
    win.Child("Price").color = d.money >= SelectPrice ? colors::White : colors::Red;
    Root().Child("ConfPanel").shown = true;
}

void ShopBuildController::BtnBuildAccept() {
    DataStorage& d = ctx_.data;
    if (SelectBuild <= 0 || SelectPrice <= 0 || d.money < SelectPrice) return;
    const std::optional<std::int32_t> paid = build_rules::BuyBuild(d, SelectBuild);
    if (!paid) return;
    DrawRow(SelectBuild);
    std::string amount = "-";  // appended, not "-" + ...: GCC 12 warns falsely on that form
    amount += GroupThousands(*paid);
    AddTextCntroller::Spawn(effects_, status_.MoneyPanel(), amount);
    status_.RefreshMoney();
    ctx_.audio.PlaySound(kPurchaseSound, d.sound_volume);
    Root().Child("ConfPanel").shown = false;
}

void ShopBuildController::BtnBuildClose() { Root().Child("ConfPanel").shown = false; }
